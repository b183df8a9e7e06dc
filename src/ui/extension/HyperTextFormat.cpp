/*
 * Builds each item by filling a format from HyperTextFormat.h with parts that are already text. An
 * optional part that is not wanted becomes the empty text, so the formats need no variants.
 */
#include "ui/extension/HyperTextFormat.h"

#include "base/Format.h"
#include "base/Numeric.h"

namespace Zeph::UguiExtension::HyperTextFormat {
namespace {

template <class... Args>
String PackHyperFormat(const String& subject, StringView format, const Args&... args)
{
    // The braces are added outside Format, as inside a format they mark placeholders.
    // GetLink("Hi", "FF0000", "go") gives {0x01#FF0000#go=Hi}.
    return subject.IsEmpty() ? String() : "{" + Format(format, args...) + "}";
}

String SizePart(float size)
{
    // A size of 0.4 is positive but rounds to 0; the max turns it into 1.
    return size > 0 ? Format(Size, std::max(RoundToInt(size), 1)) : String();
}

} // namespace

String GetEmoji(const String& emojiName, const String& transfer, float width, float height)
{
    return PackHyperFormat(emojiName, Emoji, emojiName, GetSize(width, height), GetTransfer(transfer, emojiName));
}

String GetLink(const String& content, const String& htmlColor, const String& transfer)
{
    return PackHyperFormat(content, Link, GetColor(htmlColor), GetTransfer(transfer, content), content);
}

String GetCustom(const String& path, const String& transfer, float width, float height)
{
    return PackHyperFormat(path, Custom, GetSize(width, height), GetTransfer(transfer, path), path);
}

String GetEffect(const String& path, const String& transfer, float width, float height)
{
    return PackHyperFormat(path, Effect, GetSize(width, height), GetTransfer(transfer, path), path);
}

String GetUnderLine(const String& content, const String& htmlColor)
{
    // The colour goes in as given, not through GetColor, so no # is put before it.
    return PackHyperFormat(content, UnderLine, htmlColor, content);
}

String GetSize(float width, float height)
{
    return SizePart(height) + SizePart(width);
}

String GetColor(const String& htmlColor)
{
    return htmlColor.IsEmpty() ? String() : Format(Color, htmlColor);
}

String GetTransfer(const String& transfer, const String& content)
{
    // An empty transfer still leaves a bare # when there is content: GetLink("Hi") gives
    // {0x01#=Hi}.
    return transfer.IsEmpty() && content.IsEmpty() ? String() : Format(Click, transfer);
}

} // namespace Zeph::UguiExtension::HyperTextFormat
