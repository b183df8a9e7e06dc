#pragma once

#include "base/Error.h"
#include "scripthost/runtime/MonoFwd.h"

namespace Zeph::Interop {

class Domain;

/// A script exception as an error of the nearest kind, which remembers the exception and its stack.
Error ToError(Domain& domain, MonoObject* exception);

/// Makes the C++ exception being handled the one that script code gets when the current internal call returns.
void RaiseInScript(Domain& domain) noexcept;

} // namespace Zeph::Interop
