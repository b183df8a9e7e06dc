#pragma once

#include "base/Bytes.h"

#include <optional>

/// Where the loaders get the script assembly from. Main thread.
namespace Zeph::DllLoader {

/// The bytes of the text asset that holds the assembly, which must exist.
Bytes LoadDll();

/// Debug symbols are not shipped, so there never are any.
inline std::optional<Bytes> LoadPdb()
{
    return std::nullopt;
}

/// Makes LoadDll read this file in place of the asset, to run a game while it is being written. Empty undoes it.
void UseFile(String path);

} // namespace Zeph::DllLoader
