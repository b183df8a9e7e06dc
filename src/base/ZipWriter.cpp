/*
 * Queues entries in memory and turns them into the bytes of a zip archive through libzip. Add and
 * AddDirectory only store what they get; ToBytes does the library work, writing to a growing
 * memory source that ContentOf reads back once the archive is closed. The queue stays as it is, so
 * ToBytes can run again after further entries.
 */
#include "base/ZipWriter.h"

#include "base/Error.h"

#include <memory>
#include <zip.h>

namespace Zeph {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

// A DOS date keeps the day in bits 0 to 4, the month in bits 5 to 8 and the years since 1980 above
// them, so 33 is 1 January 1980.
constexpr uint16_t FirstDosDate = (1 << 5) | 1;

void Check(bool succeeded, zip_t* archive, const String& what)
{
    if (!succeeded)
        throw IoError("Could not write " + what + ": " + (archive ? zip_strerror(archive) : "Out of memory"));
}

int64_t AddFile(zip_t* archive, const std::string& name, ByteSpan content, ZipWriter::Method method)
{
    // The final 0 leaves the buffer with the caller. libzip reads it only in zip_close, so the
    // content must live until then; in ToBytes it belongs to _entries.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    const int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    // zip_file_add takes the source over only when it succeeds. After a failure, such as a name
    // that is already there, it is still ours to free.
    if (index < 0)
        zip_source_free(source);
    else if (method == ZipWriter::Method::Store)
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    return index;
}

Bytes ContentOf(zip_source_t* source)
{
    zip_stat_t status;
    Check(zip_source_stat(source, &status) == 0 && zip_source_open(source) == 0, nullptr, "the archive");
    Bytes bytes(status.size);
    const int64_t count = zip_source_read(source, bytes.data(), bytes.size());
    // Closed before the count is checked, so the source does not stay open when Check throws. A
    // failed read gives -1, which the signed comparison catches.
    zip_source_close(source);
    Check(count == std::ssize(bytes), nullptr, "the archive");
    return bytes;
}

} // namespace

void ZipWriter::Add(String name, Bytes content, Method method)
{
    _entries.push_back({std::move(name), std::move(content), method});
}

void ZipWriter::AddDirectory(const String& name)
{
    // "maps" and "maps/" both become "maps/"; the slash at the end is what makes ToBytes write a
    // directory.
    Add(name.TrimEnd('/') + '/', {});
}

Bytes ZipWriter::ToBytes() const
{
    // The library writes nothing for an archive without entries; the format wants the end record alone.
    if (_entries.empty()) {
        Bytes endRecord = {'P', 'K', 5, 6};
        endRecord.resize(22);
        return endRecord;
    }

    const Source output(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open_from_source(output.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    Check(archive != nullptr, nullptr, "the archive");
    // Closing or discarding the archive drops one reference to the source. This extra one keeps it
    // alive for ContentOf and for the owner above.
    zip_source_keep(output.get());

    for (const Entry& entry : _entries) {
        const std::string name = entry.Name.ToUtf8();
        const int64_t index = name.ends_with('/') ? zip_dir_add(archive.get(), name.c_str(), ZIP_FL_ENC_UTF_8)
                                                  : AddFile(archive.get(), name, entry.Content, entry.Packing);
        Check(index >= 0 && zip_file_set_dostime(archive.get(), index, 0, FirstDosDate, 0) == 0, archive.get(),
            "the entry \"" + entry.Name + '"');
    }
    // Entries are compressed and written here. After a failure the archive still exists, gives the
    // error text and is then discarded by its owner.
    Check(zip_close(archive.get()) == 0, archive.get(), "the archive");
    static_cast<void>(archive.release()); // Closing has freed it.
    return ContentOf(output.get());
}

} // namespace Zeph
