/*
 * Turns the text of a file list into entries and back. ToDictionary builds on ToList and insists
 * on a path, while both list writers go through AppendLine. ToList splits what AppendLine joins,
 * so the two must change together.
 */
#include "boot/update/HotfixMetaInfo.h"

#include "base/Format.h"
#include "base/Parse.h"

#include <utility>

namespace Zeph {

std::vector<HotfixMetaInfo> HotfixMetaInfo::ToList(const String& text)
{
    std::vector<HotfixMetaInfo> entries;
    HotfixMetaInfo entry;
    String field;
    for (const char16_t& unit : text) {
        if (unit == u'\r' || unit == u' ' || unit == u'\t')
            continue;
        // The first '|' ends the path, each later one the digest: "a|b|c|5" keeps "c" and size 5.
        if (unit == u'|') {
            (entry._path ? entry._md5 : entry._path) = field;
            field.Clear();
            continue;
        }
        if (unit != u'\n')
            field += unit;
        // The last line may end without a line feed; after "a|b|5\n" no empty entry follows.
        if (unit == u'\n' || &unit + 1 == text.end()) {
            entry._size = ParseInt(field);
            field.Clear();
            // The reset unsets the path, by which the next line's first '|' is recognised.
            entries.push_back(std::exchange(entry, {}));
        }
    }
    return entries;
}

HotfixMetaInfo::Dictionary HotfixMetaInfo::ToDictionary(const String& text)
{
    Dictionary entries;
    for (const HotfixMetaInfo& entry : ToList(text)) {
        if (!entry._path)
            throw ArgumentNullError("A line of the file list has no path.");
        entries.Add(*entry._path, entry);
    }
    return entries;
}

String HotfixMetaInfo::ToString(const std::vector<HotfixMetaInfo>& entries)
{
    String text;
    for (const HotfixMetaInfo& entry : entries)
        entry.AppendLine(text);
    return text;
}

String HotfixMetaInfo::ToString(const Dictionary& entries)
{
    String text;
    for (const auto& [path, entry] : entries)
        entry.AppendLine(text);
    return text;
}

String HotfixMetaInfo::ToString() const
{
    // Unlike AppendLine's output, this form is not one that ToList reads back.
    return Format("path={0}, md5=={1}, size={2}", _path, _md5, _size);
}

HotfixMetaInfo HotfixMetaInfo::WithSize(int size) const
{
    HotfixMetaInfo entry = *this;
    entry._size = size;
    return entry;
}

void HotfixMetaInfo::AppendLine(String& text) const
{
    text += Format("{0}|{1}|{2}\n", _path, _md5, _size);
}

} // namespace Zeph
