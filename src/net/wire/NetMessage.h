#pragma once

#include "base/Bytes.h"
#include "base/Format.h"

#include <optional>

namespace Zeph {

/// One frame from the server. It has a text, raw bytes or no body at all.
struct NetMessage {
    /// In an answer, that of its request.
    int Index = 0;
    int Opcode = 0;
    std::optional<String> JsonString;
    std::optional<Bytes> ByteStream;

    String ToString() const { return Format("index={0},opcdoe={1},jsonString={2}", Index, Opcode, JsonString); }
};

} // namespace Zeph
