#pragma once

#include "base/Bytes.h"

/// Where the loaders get the script assembly from. Main thread.
namespace Zeph::DllLoader {

/// The bytes of the text asset that holds the assembly, which must exist.
Bytes LoadDll();

/// The assembly's debug symbols where they travel with it, or nothing: beside the file that UseFile names, or else in
/// the text asset that the packer puts beside the assembly's.
Bytes LoadPdb();

/// Makes LoadDll read this file in place of the asset, to run a game while it is being written. Empty undoes it.
void UseFile(String path);

} // namespace Zeph::DllLoader
