#pragma once

#include "base/Any.h"
#include "core/buffers/ByteArray3.h"

namespace Zeph {

/// Reads a table blob: one text that lists the columns as "name,type,name,type", then the rows' values back to back,
/// all big-endian. Data that ends inside a value, and a negative length, throw.
class TableBlob {
public:
    struct Column {
        String Name;
        /// "int", "long", "float" or "string"; a column of any other type takes no bytes.
        String TypeWord;
    };

    /// Reads the header. `data` must outlive this object.
    explicit TableBlob(Bytes& data);

    const std::vector<Column>& Columns() const { return _columns; }

    int ReadInt() { return _reader.ReadInt(); }
    int64_t ReadLong() { return _reader.ReadLong(); }
    float ReadFloat() { return _reader.ReadFloat(); }
    String ReadString();
    /// Null for an unknown type word.
    Any ReadValue(const Column& column);

    /// Calls `readRow` until the data ends. Returns false, at once, after a row that has taken no bytes.
    template <class ReadRow>
    bool ForEachRow(ReadRow readRow)
    {
        while (_reader.GetPos() != _length) {
            const int start = _reader.GetPos();
            readRow();
            if (_reader.GetPos() == start)
                return false;
        }
        return true;
    }

private:
    ByteArray3 _reader;
    int _length;
    std::vector<Column> _columns;
};

} // namespace Zeph
