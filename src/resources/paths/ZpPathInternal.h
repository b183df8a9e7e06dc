#pragma once

#include "base/Bytes.h"

#include <optional>

/// Reads the read-only directory for ZpPath. Main thread only.
namespace Zeph::ZpPathInternal {

/// Read with plain file access instead of a web request, and keep no copy.
inline bool UseFileApi = false;

/// Asked of the engine at every call.
String WritableDir();

/// Reads a shipped file and leaves a copy at its write path. Logs why and gives nothing when it cannot be read. A copy
/// that the storage refuses is only warned of, once until one can be kept again, since the read itself has worked.
std::optional<Bytes> ReadAllBytesFromReadPath(const String& fileName);

} // namespace Zeph::ZpPathInternal
