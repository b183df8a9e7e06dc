#pragma once

#include "base/Error.h"
#include "scripthost/runtime/Mono.h"

namespace Zeph::Interop {

/// The rows, counted from 1, of one of an image's metadata tables. A cell out of the table throws an invalid-data
/// error, so that damaged references cannot read past it. Any thread.
class MetadataTable {
public:
    MetadataTable(MonoImage* image, int id) : _image(image), _table(mono_image_get_table_info(image, id)) {}

    uint32_t Count() const { return static_cast<uint32_t>(mono_table_info_get_rows(_table)); }

    uint32_t Cell(uint32_t row, unsigned column) const
    {
        if (row == 0 || row > Count())
            throw InvalidDataError("The metadata of the script assembly is damaged.");
        return mono_metadata_decode_row_col(_table, static_cast<int>(row - 1), column);
    }

    String Text(uint32_t row, unsigned column) const { return mono_metadata_string_heap(_image, Cell(row, column)); }

private:
    MonoImage* _image;
    const MonoTableInfo* _table;
};

} // namespace Zeph::Interop
