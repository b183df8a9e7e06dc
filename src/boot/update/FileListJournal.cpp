/*
 * Writes the journal's checked lines and replays them over the entries of a list. The functions
 * that make lines share one helper for the checksum, and a single reader verifies it for both
 * Extends and Fold. A journal has to begin with the header of its list, or Fold changes nothing.
 */
#include "boot/update/FileListJournal.h"

#include "base/Crypto.h"
#include "base/Format.h"
#include "base/Hex.h"
#include "base/Zlib.h"

#include <unordered_set>
#include <utility>

namespace Zeph::FileListJournal {
namespace {

constexpr size_t ChecksumDigits = 8;

std::string Line(const std::string& record)
{
    // The checksum covers the record without the line feed: "123456789" becomes "cbf43926
    // 123456789".
    return Format("{0:x8} ", Zlib::Crc32(AsBytes(record))).ToUtf8() + record + '\n';
}

std::string HeaderRecord(ByteSpan list)
{
    return "#" + Hex::Encode(Crypto::Md5(list)).ToUtf8();
}

/// Calls `take` with each sound record in order, until it answers false or the first line that is not sound.
template <class Take>
void ForEachRecord(std::string_view journal, Take&& take)
{
    while (!journal.empty()) {
        const size_t end = journal.find('\n');
        // A last line without its line feed was cut off while being appended.
        if (end == std::string_view::npos)
            return;
        const std::string_view line = journal.substr(0, end);
        journal.remove_prefix(end + 1);
        if (line.size() <= ChecksumDigits || line[ChecksumDigits] != ' ')
            return;
        const std::string_view record = line.substr(ChecksumDigits + 1);
        uint32_t checksum = 0;
        for (const char digit : line.substr(0, ChecksumDigits)) {
            const int value = digit >= '0' && digit <= '9' ? digit - '0'
                : digit >= 'a' && digit <= 'f'             ? digit - 'a' + 10
                                                           : -1;
            // Only lower-case digits pass, as Line writes them. Each shifts the value by four
            // bits, so "1f" gives 1 * 16 + 15 = 31.
            if (value < 0)
                return;
            checksum = checksum << 4 | static_cast<uint32_t>(value);
        }
        if (checksum != Zlib::Crc32(AsBytes(record)) || !take(record))
            return;
    }
}

} // namespace

std::string Header(ByteSpan list)
{
    return Line(HeaderRecord(list));
}

std::string Doubt(const String& path)
{
    return Line("-" + path.ToUtf8());
}

std::string Stored(const HotfixMetaInfo& entry)
{
    std::string line = HotfixMetaInfo::ToString(std::vector{entry}).ToUtf8();
    // Drops the line end that the list format puts after an entry, since Line adds its own.
    line.pop_back();
    return Line("+" + line);
}

bool Extends(ByteSpan journal, ByteSpan list)
{
    bool extends = false;
    ForEachRecord(AsText(journal), [&](std::string_view record) {
        extends = record == HeaderRecord(list);
        // Stops after the first record, the only one that can be the header. An empty journal
        // extends no list.
        return false;
    });
    return extends;
}

void Fold(ByteSpan journal, ByteSpan list, HotfixMetaInfo::Dictionary& entries)
{
    if (!Extends(journal, list))
        return;
    // Doubts are only collected here and applied after the last sound record. After "-a", "+a|..."
    // and "-b", `a` has its new entry and `b` is removed.
    std::unordered_set<String> doubted;
    bool isHeader = true;
    ForEachRecord(AsText(journal), [&](std::string_view record) {
        // Extends has already compared the header, so it is passed over.
        if (std::exchange(isHeader, false))
            return true;
        if (record.empty())
            return false;
        const String text(record.substr(1));
        if (record.starts_with('-')) {
            doubted.insert(text);
            return true;
        }
        if (!record.starts_with('+'))
            return false;
        try {
            const std::vector<HotfixMetaInfo> stored = HotfixMetaInfo::ToList(text);
            if (stored.size() != 1 || !stored[0].Path())
                return false;
            entries[*stored[0].Path()] = stored[0];
            doubted.erase(*stored[0].Path());
            return true;
        } catch (const Error&) {
            return false;
        }
    });
    for (const String& path : doubted)
        entries.Remove(path);
}

} // namespace Zeph::FileListJournal
