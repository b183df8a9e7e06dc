/*
 * Wraps a POSIX descriptor for regular files. The calls that open, read, measure, write, truncate
 * and sync run through Checked, which retries after a signal and turns other failures into errors
 * by way of ThrowIoError. Reads take an explicit offset and do not move the file position.
 */
#include "base/FileStream.h"

#include "base/Directory.h"
#include "base/Error.h"
#include "base/Format.h"
#include "base/Path.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Zeph {
namespace {

/// Repeats a call that a signal interrupted; the script runtime stops threads with signals.
template <class Call>
auto Checked(const char* action, const String& path, Call call)
{
    while (true) {
        const auto result = call();
        if (result >= 0)
            return result;
        if (errno != EINTR)
            ThrowIoError(action, path, errno);
    }
}

int FlagsOf(FileStream::Mode mode)
{
    if (mode == FileStream::Mode::Read)
        return O_RDONLY;
    // O_EXCL makes creation fail if the path exists, with no gap between test and creation.
    // O_APPEND puts each write at the current end of the file.
    return mode == FileStream::Mode::CreateNew ? O_WRONLY | O_CREAT | O_EXCL : O_RDWR | O_CREAT | O_APPEND;
}

} // namespace

FileStream::FileStream(String path, Mode mode) : _path(std::move(path))
{
    const std::string native = Path::ToNative(_path);
    // Not blocking, so that a FIFO in a file's place cannot hold the caller up until someone opens its other end.
    _descriptor =
        Checked("open", _path, [&] { return open(native.c_str(), FlagsOf(mode) | O_CLOEXEC | O_NONBLOCK, 0666); });
    struct stat status {};
    if (fstat(_descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        // Read before close. If fstat failed, the zeroed status is no directory either, so the
        // general message is used.
        const bool isDirectory = S_ISDIR(status.st_mode);
        // The destructor does not run when a constructor throws, so the descriptor must be closed
        // here.
        close(_descriptor);
        if (isDirectory)
            ThrowIoError("read", _path, EISDIR);
        throw IoError("Could not open \"" + _path + "\": it is not a regular file");
    }
    // Only the opening had to be non-blocking; later reads and writes use the ordinary mode.
    fcntl(_descriptor, F_SETFL, fcntl(_descriptor, F_GETFL) & ~O_NONBLOCK);
}

FileStream::~FileStream()
{
    close(_descriptor);
}

size_t FileStream::Read(int64_t offset, std::span<uint8_t> buffer) const
{
    size_t total = 0;
    while (total < buffer.size()) {
        const ssize_t count = Checked("read", _path, [&] {
            return pread(_descriptor, &buffer[total], buffer.size() - total, offset + static_cast<int64_t>(total));
        });
        // A read may return less than was asked for, so only zero marks the end of the file.
        if (count == 0)
            break;
        total += static_cast<size_t>(count);
    }
    return total;
}

Bytes FileStream::ReadAll() const
{
    const int64_t size = Size();
    if (size > INT32_MAX)
        ThrowIoError("read", _path, EFBIG);
    Bytes bytes(static_cast<size_t>(size));
    // Trims the buffer if the file shrank after Size was taken; bytes added since then are not
    // read.
    bytes.resize(Read(0, bytes));
    return bytes;
}

int64_t FileStream::Size() const
{
    struct stat status {};
    Checked("read", _path, [&] { return fstat(_descriptor, &status); });
    return status.st_size;
}

void FileStream::Write(ByteSpan bytes)
{
    // One call may accept only part of the data, so the loop goes on with the rest.
    while (!bytes.empty())
        bytes = bytes.subspan(Checked("write", _path, [&] { return write(_descriptor, bytes.data(), bytes.size()); }));
}

void FileStream::Truncate(int64_t length)
{
    Checked("truncate", _path, [&] { return ftruncate(_descriptor, length); });
}

void FileStream::Sync()
{
    Checked("sync", _path, [&] { return fsync(_descriptor); });
}

void ThrowIoError(const char* action, const String& path, int errorNumber)
{
    const String message =
        Format("Could not {0} \"{1}\": {2}", action, path, std::generic_category().message(errorNumber));
    if (errorNumber != ENOENT)
        throw IoError(message);
    // ENOENT does not say which part of the path is missing. For "a/b.txt" the error is about the
    // file if "a" exists and about the directory if not; a bare file name has no folder to test.
    const String folder = Path::GetDirectoryName(path);
    if (folder.IsEmpty() || Directory::Exists(folder))
        throw FileNotFoundError(message);
    throw DirectoryNotFoundError(message);
}

} // namespace Zeph
