/*
 * Reads zip archives from a file, a memory block or a stream through libzip. Each factory checks
 * that there is data, has OpenSource open a source over it, and lets ListEntries record the
 * entries. Their positions match the library's indexes, so Read can use one index for both. Memory
 * and streams are only borrowed by the library, so the ZipArchive holds them, in members declared
 * before the library's handle and therefore destroyed after it. Failures reported by the library
 * while opening, listing or reading end in ThrowUnreadable.
 */
#include "base/ZipArchive.h"

#include "base/File.h"
#include "base/Format.h"
#include "base/Numeric.h"
#include "base/Path.h"

#include <istream>
#include <sys/stat.h>
#include <zip.h>

namespace Zeph {
namespace {

[[noreturn]] void ThrowUnreadable(const String& archive, const String& reason)
{
    throw InvalidDataError(Format("Could not read the archive \"{0}\": {1}", archive, reason));
}

// Opening read-only passes the source to the archive on success. After a failure it still belongs
// to this function, which frees it.
template <class CreateSource>
zip* OpenSource(const String& name, CreateSource createSource)
{
    zip_error_t error;
    zip_error_init(&error);
    const std::unique_ptr<zip_error_t, decltype(&zip_error_fini)> errorOwner(&error, zip_error_fini);
    zip_source_t* source = createSource(&error);
    zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        zip_source_free(source);
        // The message belongs to `error`, which is cleaned up only when the exception leaves this
        // function, after the text has been built.
        ThrowUnreadable(name, zip_error_strerror(&error));
    }
    return archive;
}

// The library would take no bytes at all for an archive without entries.
void CheckNotEmpty(const String& name, int64_t size)
{
    // The size is negative when Open gets an offset past the end: 100 bytes with offset 120 gives
    // -20.
    if (size <= 0)
        ThrowUnreadable(name, "Not a zip archive");
}

int64_t LengthOf(std::istream& stream)
{
    // The position is put back because ServeStream asks for the length between reads.
    const std::streampos position = stream.tellg();
    const int64_t length = stream.seekg(0, std::ios::end).tellg();
    stream.seekg(position);
    return length;
}

/// Answers the library's commands for a source that is a stream.
zip_int64_t ServeStream(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    std::istream& stream = *static_cast<std::istream*>(state);
    // A read that met the end leaves flags set that would make the next seek or tell fail.
    stream.clear();
    switch (command) {
    case ZIP_SOURCE_OPEN:
        return stream.seekg(0) ? 0 : -1;
    case ZIP_SOURCE_READ:
        // A short read at the end is no error; the count tells the library how much arrived, and 0
        // means the end.
        return stream.read(static_cast<char*>(data), static_cast<std::streamsize>(length)).bad() ? -1 : stream.gcount();
    case ZIP_SOURCE_SEEK: {
        // Works out the target from the current position, the length and the request in `data`; a
        // negative result means the request was invalid.
        const int64_t offset = zip_source_seek_compute_offset(stream.tellg(), LengthOf(stream), data, length, nullptr);
        return offset >= 0 && stream.seekg(offset) ? 0 : -1;
    }
    case ZIP_SOURCE_TELL:
        return stream.tellg();
    case ZIP_SOURCE_STAT:
        static_cast<zip_stat_t*>(data)->size = LengthOf(stream);
        static_cast<zip_stat_t*>(data)->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    case ZIP_SOURCE_ERROR: {
        const zip_error_t error{.zip_err = ZIP_ER_READ};
        return zip_error_to_data(&error, data, length);
    }
    case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_SEEKABLE;
    // Closing and freeing need no work here, as the ZipArchive owns the stream.
    default:
        return 0;
    }
}

bool IsSymbolicLink(zip* archive, int64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, static_cast<uint64_t>(index), 0, &system, &attributes);
    // The upper half holds the Unix file mode: 0xA1FF0000 gives 0xA1FF, a link with all
    // permissions. If the query fails, the zero left in place means no link.
    return S_ISLNK(attributes >> 16);
}

} // namespace

// Discarding closes the handle without writing anything back.
ZipArchive::ZipArchive(String name) : _name(std::move(name)), _archive(nullptr, zip_discard) {}

ZipArchive ZipArchive::Open(const String& path, int64_t offset)
{
    if (offset < 0)
        throw ArgumentOutOfRangeError("The offset of an archive cannot be negative.");
    ZipArchive archive(path);
    archive._length = File::Size(path) - offset;
    CheckNotEmpty(path, archive._length);
    archive._archive.reset(OpenSource(path, [&](zip_error_t* error) {
        // The -1 stands for everything up to the end of the file.
        return zip_source_file_create(Path::ToNative(path).c_str(), static_cast<uint64_t>(offset), -1, error);
    }));
    archive.ListEntries();
    return archive;
}

ZipArchive ZipArchive::FromBytes(Bytes bytes, String name)
{
    CheckNotEmpty(name, std::ssize(bytes));
    ZipArchive archive(std::move(name));
    archive._length = std::ssize(bytes);
    // Must come before the source is created, which points into this member. The 0 passed below
    // keeps the library from freeing the memory.
    archive._memory = std::move(bytes);
    archive._archive.reset(OpenSource(archive._name, [&](zip_error_t* error) {
        return zip_source_buffer_create(archive._memory.data(), archive._memory.size(), 0, error);
    }));
    archive.ListEntries();
    return archive;
}

ZipArchive ZipArchive::FromStream(std::shared_ptr<std::istream> stream, String name)
{
    if (!stream)
        throw ArgumentNullError("The stream of an archive cannot be null.");
    ZipArchive archive(std::move(name));
    archive._length = LengthOf(*stream);
    CheckNotEmpty(archive._name, archive._length);
    // The source gets just the raw pointer, so this shared ownership keeps the stream alive for
    // later reads.
    archive._stream = std::move(stream);
    archive._archive.reset(OpenSource(archive._name,
        [&](zip_error_t* error) { return zip_source_function_create(ServeStream, archive._stream.get(), error); }));
    archive.ListEntries();
    return archive;
}

void ZipArchive::ListEntries()
{
    const int64_t count = zip_get_num_entries(_archive.get(), 0);
    for (int64_t i = 0; i < count; ++i) {
        zip_stat_t status;
        if (zip_stat_index(_archive.get(), static_cast<uint64_t>(i), 0, &status) != 0)
            ThrowUnreadable(_name, zip_strerror(_archive.get()));
        // The first limit keeps the cast to int64_t below from turning negative.
        if (status.size > INT64_MAX || status.comp_size > UINT32_MAX)
            ThrowUnreadable(_name, "An entry is too large");
        _entries.push_back({status.name, static_cast<int64_t>(status.size), static_cast<int64_t>(status.comp_size),
            IsSymbolicLink(_archive.get(), i)});
    }
}

int ZipArchive::IndexOf(StringArg name) const
{
    // The library takes a zero-terminated name, so "a", a zero and "b" would otherwise find the
    // entry "a".
    if (name.View().find(u'\0') != StringView::npos)
        return -1;
    return static_cast<int>(zip_name_locate(_archive.get(), ToUtf8(name).c_str(), 0));
}

void ZipArchive::SetPassword(const String& password)
{
    // The temporary UTF-8 text lasts until the call returns, and the library keeps its own copy.
    // Null removes an earlier password.
    zip_set_default_password(_archive.get(), password.IsEmpty() ? nullptr : password.ToUtf8().c_str());
}

Bytes ZipArchive::Read(int index) const
{
    // Decided from the declared size, before anything is unpacked.
    if (At(_entries, index).Size > INT32_MAX)
        ThrowUnreadable(_name, _entries[index].Name + ": Too large to hold in memory");
    Bytes bytes;
    Read(index, [&](ByteSpan chunk) { bytes.insert(bytes.end(), chunk.begin(), chunk.end()); });
    return bytes;
}

void ZipArchive::Read(int index, const std::function<void(ByteSpan)>& consume, size_t chunkSize) const
{
    const Entry& entry = At(_entries, index);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(_archive.get(), index, 0), zip_fclose);
    if (!file)
        ThrowUnreadable(_name, entry.Name + ": " + zip_strerror(_archive.get()));

    // The extra byte lets one read show that a small entry is longer than declared: size 10 gets a
    // buffer of 11. It also keeps the buffer of an empty entry from having no bytes, for which a
    // read would return 0 at once.
    Bytes chunk(std::min(chunkSize, static_cast<size_t>(entry.Size) + 1));
    int64_t remaining = entry.Size;
    while (const int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
        if (count < 0)
            ThrowUnreadable(_name, entry.Name + ": " + zip_file_strerror(file.get()));
        remaining -= count;
        // Tested before the chunk is handed over, so bytes beyond the declared size do not reach
        // the consumer, though earlier chunks already have.
        if (remaining < 0)
            ThrowUnreadable(_name, entry.Name + ": Longer than its declared size");
        // The buffer is reused, so the consumer must copy what it wants to keep.
        consume(ByteSpan(chunk).first(static_cast<size_t>(count)));
    }
}

void ZipArchive::Verify() const
{
    // Unpacking is what makes the library compare checksums, so the content can be dropped. The
    // first bad entry throws and ends the loop; encrypted entries need their password set
    // beforehand.
    for (int i = 0; i < std::ssize(_entries); ++i)
        Read(i, [](ByteSpan) {});
}

} // namespace Zeph
