#include "base/Format.h"
#include "base/Zlib.h"
#include "boot/update/FileListJournal.h"

#include <cstdlib>

using namespace Zeph;

namespace {

/// Stops the run where a reader and a writer disagree.
void Require(bool condition)
{
    if (!condition)
        std::abort();
}

/// Whatever a reader accepts, the writer writes as a text that reads back to itself.
void RequireStable(const String& written)
{
    Require(HotfixMetaInfo::ToString(HotfixMetaInfo::ToList(written)) == written);
    Require(HotfixMetaInfo::ToString(HotfixMetaInfo::ToDictionary(written)) == written);
}

/// Gives every record a sound checksum, so that the reader takes it in; random checksums would stop it at once.
std::string SoundLines(std::string_view records)
{
    std::string lines;
    while (!records.empty()) {
        const std::string_view record = records.substr(0, records.find('\n'));
        records.remove_prefix(std::min(records.size(), record.size() + 1));
        lines += Format("{0:x8} ", Zlib::Crc32(AsBytes(record))).ToUtf8() + std::string(record) + '\n';
    }
    return lines;
}

} // namespace

/// The input is an installed list, a zero byte, records that become sound lines of a journal begun on that list, a zero
/// byte and raw bytes that follow them, as a kill or a damaged disk may leave. Only the library's own errors may come
/// out of a reader.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input = AsText(ByteSpan(data, size));
    const std::string_view listText = input.substr(0, input.find('\0'));
    const std::string_view rest = input.substr(std::min(input.size(), listText.size() + 1));
    const std::string_view records = rest.substr(0, rest.find('\0'));
    const ByteSpan list = AsBytes(listText);
    const std::string journal = FileListJournal::Header(list) + SoundLines(records) +
        std::string(rest.substr(std::min(rest.size(), records.size() + 1)));

    const String text = DecodeText(list);
    try {
        RequireStable(HotfixMetaInfo::ToString(HotfixMetaInfo::ToList(text)));
    } catch (const Error&) {
    }

    HotfixMetaInfo::Dictionary entries;
    try {
        entries = HotfixMetaInfo::ToDictionary(text);
    } catch (const Error&) {
        return 0;
    }
    // Every prefix is what a kill may leave; none may throw or give a list that cannot be read again.
    for (const size_t length : {journal.size(), journal.size() / 2, journal.size() - 1}) {
        HotfixMetaInfo::Dictionary folded = entries;
        FileListJournal::Fold(AsBytes(std::string_view(journal).substr(0, length)), list, folded);
        RequireStable(HotfixMetaInfo::ToString(folded));
    }
    return 0;
}
