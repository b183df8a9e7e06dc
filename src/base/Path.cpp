/*
 * Splits, joins and checks paths as plain text, and derives keys for comparing them. The splitting
 * functions look only for '/', while the two checks also take '\' as a separator. FoldKey has a
 * quick way for ASCII and a longer one through ICU, and both must agree: "STRASSE" and "Straße"
 * get the same key.
 */
#include "base/Path.h"

#include "base/Error.h"

#include <algorithm>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace Zeph::Path {

String Combine(const String& first, const String& second)
{
    if (first.IsEmpty() || second.StartsWith('/'))
        return second;
    return first.EndsWith('/') || second.IsEmpty() ? first + second : first + '/' + second;
}

String GetDirectoryName(const String& path)
{
    const int separator = path.LastIndexOf('/');
    // For "/a" the separator is at 0, and the minimum of 1 keeps the root: the result is "/", not
    // empty.
    return separator < 0 ? String() : path.Substring(0, std::max(separator, 1));
}

String GetFileName(const String& path)
{
    return path.Substring(path.LastIndexOf('/') + 1);
}

String GetFileNameWithoutExtension(const String& path)
{
    const String name = GetFileName(path);
    return name.Substring(0, name.Length() - GetExtension(name).Length());
}

String GetExtension(const String& path)
{
    const int dot = path.LastIndexOf('.');
    // A dot in a directory name does not count: "a.b/c" has its dot at 1 and its separator at 3,
    // so no extension.
    return dot > path.LastIndexOf('/') ? path.Substring(dot) : String();
}

bool IsContained(const String& relativePath)
{
    const std::vector<String> segments = relativePath.SplitAny("/\\");
    // An absolute name has an empty first segment. Whole segments are compared, so "a..b" passes,
    // but "a/../b" is refused although it would stay inside.
    return !segments.front().IsEmpty() && !relativePath.Contains(u'\0') &&
        std::find(segments.begin(), segments.end(), "..") == segments.end();
}

bool IsPlainRelative(const String& relativePath)
{
    if (!IsContained(relativePath))
        return false;
    const std::vector<String> segments = relativePath.SplitAny("/\\");
    return std::none_of(
        segments.begin(), segments.end(), [](const String& segment) { return segment.IsEmpty() || segment == "."; });
}

String FoldKey(const String& path)
{
    const StringView units = path.View();
    // Most paths are ASCII, and for them this is all there is to it.
    if (std::ranges::all_of(units, [](char16_t unit) { return unit < 0x80; })) {
        String key = path;
        for (int i = 0; i < key.Length(); ++i) {
            if (key[i] >= u'A' && key[i] <= u'Z')
                key[i] = static_cast<char16_t>(key[i] - u'A' + u'a');
        }
        return key;
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* decomposition = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status))
        return path;
    icu::UnicodeString text(false, units.data(), static_cast<int32_t>(units.size()));
    icu::UnicodeString key = decomposition->normalize(text, status);
    key.foldCase(U_FOLD_CASE_DEFAULT);
    // Folding can leave text that is no longer fully decomposed. After a failure ICU calls do
    // nothing, so one check covers both normalizations.
    key = decomposition->normalize(key, status);
    if (U_FAILURE(status))
        return path;
    return String(StringView(key.getBuffer(), static_cast<size_t>(key.length())));
}

std::string ToNative(const String& path)
{
    if (path.IsEmpty())
        throw ArgumentError("The path is empty.");
    // A C string ends at its first zero, so "a\0b" would name the file "a".
    if (path.Contains(u'\0'))
        throw ArgumentError("Illegal characters in path.");
    return path.ToUtf8();
}

} // namespace Zeph::Path
