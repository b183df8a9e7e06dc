#pragma once

#include "base/FileStream.h"

#include <initializer_list>
#include <mutex>

namespace Zeph {

/// A file of lines that is only appended to and never grows past a cap, however long the app runs or how often it
/// restarts: the append that would pass the cap first drops the oldest lines, down to about half of it. What is left
/// is whole lines, and the file is replaced atomically, so a kill costs at most the line being written. Any thread;
/// appends never interleave.
class CappedFile {
public:
    /// Opens the file, keeping what is in it, or creates it. One that an earlier run left larger than `cap` is cut at
    /// the first append.
    CappedFile(String path, size_t cap);

    const String& Path() const { return _path; }
    size_t Cap() const { return _cap; }

    /// `lines` should end with a line feed. When they are longer than the cap, only their first part is kept, ended
    /// by a line feed, and the file holds nothing else. When they cannot all be written, none of them stays.
    void Append(ByteSpan lines);
    /// The whole content.
    Bytes ReadAll() const;
    /// The whole content, leaving the file empty.
    Bytes TakeAll();

private:
    /// Keeps the newest whole lines that fit in `keep` bytes.
    void DropOldest(size_t keep);
    /// Writes all of `parts` or, throwing, none of them.
    void WriteWhole(std::initializer_list<ByteSpan> parts);
    /// Opened again after the file has been replaced.
    FileStream& Stream() const;

    String _path;
    size_t _cap;
    mutable std::mutex _mutex;
    mutable std::optional<FileStream> _stream;
    size_t _size = 0;
};

} // namespace Zeph
