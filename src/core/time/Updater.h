#pragma once

#include "base/Delegate.h"

namespace Zeph {

/// A list of callbacks that its owner runs. Changes made during a run count from the next one. Main thread only.
class Updater {
public:
    void Add(const Action<>& callback) { _action += callback; }
    /// Removes the occurrence added last.
    void Remove(const Action<>& callback) { _action -= callback; }
    void Clear() { _action = nullptr; }

    void Update() const
    {
        if (_action)
            _action();
    }

private:
    Action<> _action;
};

} // namespace Zeph
