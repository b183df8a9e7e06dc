#pragma once

#include "base/Bytes.h"

namespace Zeph::Engine {

/// One section of a multipart form: a field, or a file when it has a file name.
struct FormSection {
    String Name;
    Bytes Data;
    String FileName;
    String ContentType;
};

} // namespace Zeph::Engine
