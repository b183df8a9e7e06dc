/*
 * Offers whole-file operations on top of stat, FileStream and AtomicFile. The queries answer false
 * or nothing for a bad path, while Size and the operations that read or change files throw. Writes
 * and copies go through an AtomicFile and take effect with its Commit.
 */
#include "base/File.h"

#include "base/AtomicFile.h"
#include "base/Path.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace Zeph::File {

bool Exists(const String& path)
{
    struct stat status {};
    // The test for a null character comes first, since stat would stop reading the path there.
    // Because stat follows links, a link whose target is missing counts as absent.
    return !path.Contains(u'\0') && stat(path.ToUtf8().c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

int64_t Size(const String& path)
{
    struct stat status {};
    if (stat(Path::ToNative(path).c_str(), &status) != 0)
        ThrowIoError("find", path, errno);
    return status.st_size;
}

std::optional<int64_t> SizeIfExists(const String& path)
{
    struct stat status {};
    if (path.Contains(u'\0') || stat(path.ToUtf8().c_str(), &status) != 0 || S_ISDIR(status.st_mode))
        return std::nullopt;
    return status.st_size;
}

bool IsSpecial(const String& path)
{
    struct stat status {};
    return !path.Contains(u'\0') && stat(path.ToUtf8().c_str(), &status) == 0 && !S_ISREG(status.st_mode) &&
        !S_ISDIR(status.st_mode);
}

Bytes ReadAllBytes(const String& path)
{
    return FileStream(path, FileStream::Mode::Read).ReadAll();
}

String ReadAllText(const String& path)
{
    return DecodeText(ReadAllBytes(path));
}

void WriteAllBytes(const String& path, ByteSpan bytes)
{
    AtomicFile file(path);
    file.Write(bytes);
    file.Commit();
}

void WriteAllText(const String& path, StringArg text)
{
    WriteAllBytes(path, AsBytes(ToUtf8(text)));
}

void Copy(const String& from, const String& to)
{
    constexpr size_t ChunkSize = 1 << 16;
    const FileStream source(from, FileStream::Mode::Read);
    AtomicFile target(to);
    Bytes chunk(ChunkSize);
    int64_t offset = 0;
    // Read returns zero only at the end of the file, which ends the loop. A file of 150000 bytes
    // arrives as 65536, 65536 and 18928 bytes, followed by zero.
    while (const size_t count = source.Read(offset, chunk)) {
        target.Write(ByteSpan(chunk).first(count));
        offset += static_cast<int64_t>(count);
    }
    // Comes last, so a failed read or write throws before it is reached.
    target.Commit();
}

void Move(const String& from, const String& to)
{
    if (std::rename(Path::ToNative(from).c_str(), Path::ToNative(to).c_str()) != 0)
        ThrowIoError("move", from, errno);
}

void Delete(const String& path)
{
    const std::string native = Path::ToNative(path);
    if (unlink(native.c_str()) == 0 || errno == ENOENT)
        return;
    // A read-only file system refuses before it looks for the file, and what is not there needs no deleting.
    const int error = errno;
    struct stat status {};
    // Looks at the link itself rather than its target, so a dangling link that could not be
    // removed is still reported as a failure.
    if (lstat(native.c_str(), &status) != 0 && errno == ENOENT)
        return;
    // Passes the saved number, because lstat may have overwritten errno since unlink failed.
    ThrowIoError("delete", path, error);
}

} // namespace Zeph::File
