/*
 * Builds strings in a caller's buffer by overwriting it, so that its capacity is reused from call
 * to call.
 */
#include "resources/bundles/NoGcString.h"

#include <algorithm>

namespace Zeph::NoGcString {
namespace {

StringView LowerInPlace(Buffer& s)
{
    // The subtraction wraps in 16 bits, so one comparison tests both ends of the range: '@' gives
    // 65535 and is left alone.
    for (char16_t& unit : s)
        unit += static_cast<char16_t>(unit - u'A') <= u'Z' - u'A' ? u'a' - u'A' : 0;
    return s;
}

} // namespace

StringView ToLower(Buffer& s, StringView c2)
{
    return LowerInPlace(s.assign(c2));
}

StringView ToLower(Buffer& s, StringView c2, StringView c3)
{
    // c3 must lie outside s, since assigning c2 overwrites s before c3 is read.
    return LowerInPlace(s.assign(c2).append(c3));
}

StringView ToFix(Buffer& s, StringView c2)
{
    s.assign(c2);
    std::replace(s.begin(), s.end(), u'/', u'_');
    return s;
}

StringView Append(Buffer& s, size_t star, StringView c1)
{
    return s.replace(star, Buffer::npos, c1);
}

StringView Append(Buffer& s, size_t star, StringView c1, StringView c2)
{
    // c2 goes in first because it may be a view of s, which inserting c1 would shift: "/a" with
    // "en" put before it gives "en/a".
    return s.replace(star, Buffer::npos, c2).insert(star, c1);
}

StringView SubString(Buffer& s, StringView c, int star, int end)
{
    return s.assign(end < star ? StringView() : c.substr(star, end - star + 1));
}

StringView SubString(Buffer& s, StringView c, int star)
{
    return s.assign(c.substr(star));
}

StringView NumToStr(Buffer& s, int64_t num)
{
    s.assign(num > 0 ? u"" : u"0");
    // Digits come lowest first and each goes in front: 305 grows as "5", "05", "305".
    for (; num > 0; num /= 10)
        s.insert(0, 1, static_cast<char16_t>(u'0' + num % 10));
    return s;
}

} // namespace Zeph::NoGcString
