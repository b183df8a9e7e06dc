#pragma once

#include "engine/reflect/MakeCallable.h"
#include "scripthost/ScriptDomain.h"

/// Silences the one-argument `Debug.Log` of script code. ILRAdaptor does not install it.
namespace Zeph::R_Debug {

inline void Log(const Any& /*message*/) {}

/// Must come before ILRAdaptor::Init, since the first handler of a method stays.
inline void Register(ScriptDomain& appDomain)
{
    appDomain.Tables().RegisterRedirection("Debug.Log", Engine::MakeCallable(Log));
}

} // namespace Zeph::R_Debug
