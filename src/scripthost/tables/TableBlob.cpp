/*
 * Decodes a table blob through one reader whose position all calls share. Values carry no tags, so
 * they must be read in the header's column order.
 */
#include "scripthost/tables/TableBlob.h"

#include "base/Error.h"

namespace Zeph {

TableBlob::TableBlob(Bytes& data) : _reader(data), _length(static_cast<int>(data.size()))
{
    const std::vector<String> parts = ReadString().Split(',');
    // A name without a type is dropped: "id,int,name" gives one column.
    for (size_t i = 0; i + 1 < parts.size(); i += 2)
        _columns.push_back({parts[i], parts[i + 1]});
}

String TableBlob::ReadString()
{
    // The reader itself would give what is left of a text that is cut short.
    const int start = _reader.GetPos();
    const int length = _reader.ReadInt();
    // Subtracting avoids the overflow that adding a huge length to the position could cause.
    if (length < 0 || length > _length - _reader.GetPos())
        throw EndOfStreamError("A text of the table has a length that its data does not.");
    // Rewound because ReadStringUInt reads the length again.
    _reader.SetPos(start);
    return _reader.ReadStringUInt();
}

Any TableBlob::ReadValue(const Column& column)
{
    if (column.TypeWord == u"int")
        return ReadInt();
    if (column.TypeWord == u"long")
        return ReadLong();
    if (column.TypeWord == u"float")
        return ReadFloat();
    return column.TypeWord == u"string" ? Any(ReadString()) : Any();
}

} // namespace Zeph
