/*
 * Copies text while replacing control characters with visible hexadecimal codes, and returns it
 * unchanged when there are none.
 */
#include "base/Escape.h"

#include "base/Format.h"
#include "base/Unicode.h"

#include <algorithm>

namespace Zeph {
namespace {

bool NeedsEscape(char16_t unit)
{
    // Every control character lies below U+00A0.
    return unit < 0xA0 && unit != u'\n' && unit != u'\t' && Unicode::IsControl(unit);
}

} // namespace

String EscapeControls(StringView text)
{
    if (std::ranges::none_of(text, NeedsEscape))
        return String(text);
    String escaped;
    escaped.Reserve(static_cast<int>(text.size()) + 8);
    for (const char16_t unit : text) {
        // Two digits are enough because NeedsEscape accepts only units below 0xA0: U+001B becomes
        // "\x1B" and U+0007 becomes "\x07".
        if (NeedsEscape(unit))
            escaped += Format("\\x{0:X2}", static_cast<int>(unit));
        else
            escaped += unit;
    }
    return escaped;
}

} // namespace Zeph
