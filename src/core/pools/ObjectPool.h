#pragma once

#include "base/Delegate.h"
#include "base/Error.h"
#include "engine/host/Log.h"

#include <vector>

namespace Zeph {

/// Reuses default-constructed objects, last in first out. Either callback may be null. Main thread only.
template <class T>
class ObjectPool {
public:
    ObjectPool(Action<T&> actionOnGet, Action<T&> actionOnRelease)
        : _actionOnGet(std::move(actionOnGet)), _actionOnRelease(std::move(actionOnRelease))
    {
    }

    int CountAll() const { return _countAll; }
    int CountActive() const { return _countAll - CountInactive(); }
    int CountInactive() const { return static_cast<int>(_stack.size()); }

    std::shared_ptr<T> Get()
    {
        if (_stack.empty()) {
            _stack.push_back(std::make_shared<T>());
            ++_countAll;
        }
        std::shared_ptr<T> element = std::move(_stack.back());
        _stack.pop_back();
        if (_actionOnGet)
            _actionOnGet(*element);
        return element;
    }

    /// Releasing the same object twice in a row is logged and ignored; other double releases go unnoticed.
    void Release(std::shared_ptr<T> element)
    {
        if (!element)
            throw ArgumentNullError("Cannot release null to a pool.");
        if (!_stack.empty() && _stack.back() == element) {
            Engine::Log::Error("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (_actionOnRelease)
            _actionOnRelease(*element);
        _stack.push_back(std::move(element));
    }

private:
    std::vector<std::shared_ptr<T>> _stack;
    Action<T&> _actionOnGet;
    Action<T&> _actionOnRelease;
    int _countAll = 0;
};

} // namespace Zeph
