#pragma once

#include "base/Bytes.h"

namespace Zeph {

/// Builds a zip archive in memory. It records no times, so the same entries always give the same bytes.
class ZipWriter {
public:
    enum class Method { Deflate, Store };

    void Add(String name, Bytes content, Method method = Method::Deflate);
    void AddDirectory(const String& name);

    /// Throws IoError when two entries have one name.
    Bytes ToBytes() const;

private:
    struct Entry {
        String Name;
        Bytes Content;
        Method Packing;
    };

    std::vector<Entry> _entries;
};

} // namespace Zeph
