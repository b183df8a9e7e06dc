#pragma once

#include "base/String.h"

/// Writes the items in braces that the hypertext component reads. Nothing is escaped, and an item without a name, text
/// or path is the empty text. `transfer` is what a click on the item reports. Any thread.
namespace Zeph::UguiExtension::HyperTextFormat {

constexpr StringView Size = u"|{0}";
constexpr StringView Color = u"#{0}";
constexpr StringView Click = u"#{0}";
constexpr StringView Emoji = u"{0}{1}{2}";
constexpr StringView UnderLine = u"<material=u{0}>{1}</material>";
constexpr StringView Link = u"0x01{0}{1}={2}";
constexpr StringView Custom = u"0x02{0}{1}={2}";
constexpr StringView Effect = u"0x03{0}{1}={2}";

String GetEmoji(const String& emojiName, const String& transfer = {}, float width = -1, float height = -1);
String GetLink(const String& content, const String& htmlColor = {}, const String& transfer = {});
String GetCustom(const String& path, const String& transfer = {}, float width = -1, float height = -1);
String GetEffect(const String& path, const String& transfer = {}, float width = -1, float height = -1);
String GetUnderLine(const String& content, const String& htmlColor = {});

/// The height and then the width, as whole numbers, which is how they are read. One that is not positive is left out.
String GetSize(float width = -1, float height = -1);
String GetColor(const String& htmlColor);
String GetTransfer(const String& transfer, const String& content);

} // namespace Zeph::UguiExtension::HyperTextFormat
