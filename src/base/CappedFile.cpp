#include "base/CappedFile.h"

#include "base/AtomicFile.h"
#include "base/Error.h"

#include <algorithm>

namespace Zeph {

CappedFile::CappedFile(String path, size_t cap) : _path(std::move(path)), _cap(cap)
{
    if (cap < 2)
        throw ArgumentOutOfRangeError("A capped file needs room for a line.");
    _stream.emplace(_path, FileStream::Mode::Append);
    _size = static_cast<size_t>(_stream->Size());
}

void CappedFile::Append(ByteSpan lines)
{
    if (lines.empty())
        return;
    const std::scoped_lock lock(_mutex);
    if (lines.size() >= _cap) {
        // Cut before a character that the cap would split.
        size_t cut = _cap - 1;
        while (cut > 0 && (lines[cut] & 0xC0) == 0x80)
            --cut;
        DropOldest(0);
        WriteWhole({lines.first(cut), AsBytes("\n")});
        return;
    }
    if (_size + lines.size() > _cap)
        DropOldest(std::min(_cap / 2, _cap - lines.size()));
    WriteWhole({lines});
}

Bytes CappedFile::ReadAll() const
{
    const std::scoped_lock lock(_mutex);
    return Stream().ReadAll();
}

Bytes CappedFile::TakeAll()
{
    const std::scoped_lock lock(_mutex);
    Bytes content = Stream().ReadAll();
    Stream().Truncate();
    _size = 0;
    return content;
}

void CappedFile::DropOldest(size_t keep)
{
    // The file may have changed size behind our back, or come from a run with a larger cap.
    FileStream& stream = Stream();
    _size = static_cast<size_t>(stream.Size());
    Bytes tail;
    if (_size <= keep) {
        tail = stream.ReadAll();
    } else if (keep > 0) {
        // One byte more, to see whether the kept part starts a line.
        tail.resize(keep + 1);
        tail.resize(stream.Read(static_cast<int64_t>(_size - keep - 1), tail));
        const auto lineFeed = std::find(tail.begin(), tail.end(), uint8_t{'\n'});
        tail.erase(tail.begin(), lineFeed == tail.end() ? tail.end() : lineFeed + 1);
    }

    AtomicFile replacement(_path);
    replacement.Write(tail);
    replacement.Commit();
    _stream.reset();
    _size = tail.size();
}

void CappedFile::WriteWhole(std::initializer_list<ByteSpan> parts)
{
    FileStream& stream = Stream();
    // Measured rather than taken from _size, which another writer of the file may have made stale.
    const int64_t before = stream.Size();
    try {
        for (const ByteSpan part : parts)
            stream.Write(part);
    } catch (const IoError&) {
        // A full storage takes part of a line; without it the file still ends with a whole one.
        try {
            stream.Truncate(before);
        } catch (const IoError&) {
        }
        throw;
    }
    for (const ByteSpan part : parts)
        _size += part.size();
}

FileStream& CappedFile::Stream() const
{
    if (!_stream)
        _stream.emplace(_path, FileStream::Mode::Append);
    return *_stream;
}

} // namespace Zeph
