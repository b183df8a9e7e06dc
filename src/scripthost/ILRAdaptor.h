#pragma once

#include "base/Delegate.h"

namespace Zeph {

class ScriptDomain;

/// Tells a new interpreter domain what it needs to know before script code runs in it. Main thread.
class ILRAdaptor {
public:
    /// Registers the delegate adaptors, the value-type binders, the redirections with the call interface, and the
    /// cross-binding adaptors. Does nothing for the domain that it configured last.
    static void Init(const std::shared_ptr<ScriptDomain>& appDomain);

    /// `callback` runs after each domain is configured.
    static void SetCallback(Action<ScriptDomain&> callback);

    static void InitAdaptor(ScriptDomain& appDomain);

private:
    static void InitDelegate(ScriptDomain& appDomain);
    static void InitValueTypesBiding(ScriptDomain& appDomain);
    static void InitMethodRedirection(ScriptDomain& appDomain);

    static inline Action<ScriptDomain&> _callback;
    /// Weak, so that dropping the domain really frees it.
    static inline std::weak_ptr<ScriptDomain> _appDomain;
};

} // namespace Zeph
