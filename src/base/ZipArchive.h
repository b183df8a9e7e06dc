#pragma once

#include "base/Bytes.h"

#include <functional>
#include <iosfwd>
#include <memory>

struct zip;

namespace Zeph {

/// Reads a zip archive. Damaged data throws InvalidDataError, which names the archive. One thread at a time.
class ZipArchive {
public:
    struct Entry {
        /// As stored, so check it with Path::IsContained before making a path of it. A directory's ends in '/'.
        String Name;
        int64_t Size = 0;
        int64_t CompressedSize = 0;
        bool IsSymbolicLink = false;

        bool IsDirectory() const { return Name.EndsWith('/'); }
    };

    /// Opens the archive that starts `offset` bytes into a file. It stays readable when the file is replaced.
    static ZipArchive Open(const String& path, int64_t offset = 0);
    /// `name` stands for the archive in errors.
    static ZipArchive FromBytes(Bytes bytes, String name);
    /// The whole of a seekable stream, which is read as entries are.
    static ZipArchive FromStream(std::shared_ptr<std::istream> stream, String name);

    /// The archive's own size in bytes.
    int64_t Length() const { return _length; }

    /// In archive order; an entry's position is its index.
    const std::vector<Entry>& Entries() const { return _entries; }
    /// The index of the entry of exactly that name, or -1.
    int IndexOf(StringArg name) const;
    /// For encrypted entries; empty for none.
    void SetPassword(const String& password);

    Bytes Read(int index) const;
    /// Hands the content over in chunks. A wrong checksum throws only after the last one.
    void Read(int index, const std::function<void(ByteSpan)>& consume, size_t chunkSize = 1 << 16) const;
    /// Reads every entry, to find damage now rather than on first use.
    void Verify() const;

private:
    explicit ZipArchive(String name);
    void ListEntries();

    String _name;
    int64_t _length = 0;
    Bytes _memory;
    std::shared_ptr<std::istream> _stream;
    std::unique_ptr<zip, void (*)(zip*)> _archive;
    std::vector<Entry> _entries;
};

} // namespace Zeph
