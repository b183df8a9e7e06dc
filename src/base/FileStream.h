#pragma once

#include "base/Bytes.h"

namespace Zeph {

/// An open file without a buffer: what Write was given is in the file when it returns. Failures throw IoError. Only a
/// regular file opens: a FIFO, a device or a directory in its place throws at once instead of blocking or reading as
/// empty.
class FileStream {
public:
    enum class Mode {
        Read,
        /// Creates a file that must not exist yet.
        CreateNew,
        /// Reads anywhere and writes at the end; creates a missing file.
        Append,
    };

    FileStream(String path, Mode mode);
    ~FileStream();
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    /// Reads from `offset` on and returns the count, which is short only at the end of the file.
    size_t Read(int64_t offset, std::span<uint8_t> buffer) const;
    /// The whole content, from the start.
    Bytes ReadAll() const;
    int64_t Size() const;
    /// Throws when only part of `bytes` could be written, which is then in the file.
    void Write(ByteSpan bytes);
    /// Cuts the file to `length` bytes.
    void Truncate(int64_t length = 0);
    /// Waits until the content is on the storage device.
    void Sync();

private:
    String _path;
    int _descriptor;
};

/// Throws the IoError that fits a system error number: "Could not <action> "<path>": <reason>".
[[noreturn]] void ThrowIoError(const char* action, const String& path, int errorNumber);

} // namespace Zeph
