#pragma once

#include "base/Any.h"
#include "scripthost/runtime/MonoFwd.h"

/// Between `object` and Any. Both need a Scope.
namespace Zeph::Interop {

class Domain;

Any ToAny(Domain& domain, MonoObject* object);
/// An object of another domain arrives as null.
MonoObject* FromAny(Domain& domain, const Any& value);

} // namespace Zeph::Interop
