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
    return mode == FileStream::Mode::CreateNew ? O_WRONLY | O_CREAT | O_EXCL : O_RDWR | O_CREAT | O_APPEND;
}

} // namespace

FileStream::FileStream(String path, Mode mode) : _path(std::move(path))
{
    const std::string native = Path::ToNative(_path);
    _descriptor = Checked("open", _path, [&] { return open(native.c_str(), FlagsOf(mode) | O_CLOEXEC, 0666); });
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
    bytes.resize(Read(0, bytes));
    return bytes;
}

int64_t FileStream::Size() const
{
    struct stat status {};
    Checked("read", _path, [&] { return fstat(_descriptor, &status); });
    if (S_ISDIR(status.st_mode))
        ThrowIoError("read", _path, EISDIR);
    return status.st_size;
}

void FileStream::Write(ByteSpan bytes)
{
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
    const String folder = Path::GetDirectoryName(path);
    if (folder.IsEmpty() || Directory::Exists(folder))
        throw FileNotFoundError(message);
    throw DirectoryNotFoundError(message);
}

} // namespace Zeph
