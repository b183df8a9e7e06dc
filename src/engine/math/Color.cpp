#include "engine/math/Color.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Parse.h"

#include <algorithm>

namespace Zeph::Engine {
namespace {

constexpr std::pair<const char*, uint32_t> Names[] = {{"aqua", 0x00ffff}, {"black", 0x000000}, {"blue", 0x0000ff},
    {"brown", 0xa52a2a}, {"cyan", 0x00ffff}, {"fuchsia", 0xff00ff}, {"gray", 0x808080}, {"green", 0x008000},
    {"grey", 0x808080}, {"lime", 0x00ff00}, {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000}, {"orange", 0xffa500}, {"purple", 0x800080}, {"red", 0xff0000}, {"silver", 0xc0c0c0},
    {"teal", 0x008080}, {"white", 0xffffff}, {"yellow", 0xffff00}};

Color FromRgba(uint32_t rgba)
{
    const auto part = [&](int shift) { return static_cast<uint8_t>(rgba >> shift); };
    return Color32(part(24), part(16), part(8), part(0));
}

} // namespace

std::optional<Color> Color::TryParseHtml(StringArg source)
{
    const String text = source.View();
    for (const auto& [name, rgb] : Names) {
        if (text.EqualsIgnoreCase(name))
            return FromRgba(rgb << 8 | 0xff);
    }
    if (!text.StartsWith('#'))
        return std::nullopt;

    String digits;
    for (const char16_t digit : text.Substring(1))
        digits += String::Repeat(digit, text.Length() <= 5 ? 2 : 1);
    if (digits.Length() == 6)
        digits += "ff";
    const auto rgba = digits.Length() == 8 && digits.Trim() == digits ? TryParseHex(digits) : std::nullopt;
    return rgba ? std::optional(FromRgba(*rgba)) : std::nullopt;
}

String Color::ToHtml() const
{
    const auto byte = [](float part) { return std::clamp(RoundToInt(part * 255), 0, 255); };
    return Format("{0:X2}{1:X2}{2:X2}{3:X2}", byte(r), byte(g), byte(b), byte(a));
}

} // namespace Zeph::Engine
