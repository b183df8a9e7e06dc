#pragma once

#include "base/Bytes.h"
#include "scripthost/runtime/MonoFwd.h"

/// The runtime reads an assembly lazily and may abort when it finds a fault late, so these look for faults early.
/// Both throw an invalid-data error.
namespace Zeph::Interop {

class Domain;

/// Checks that the bytes are an executable image and that none of its sections is cut short.
void CheckImageBytes(ByteSpan bytes);

/// Checks that the call interface has every type and member that the assembly uses of it.
void CheckApiReferences(Domain& domain, MonoObject* assembly, MonoImage* image);

} // namespace Zeph::Interop
