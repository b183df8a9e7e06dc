#pragma once

#include <mutex>
#include <utility>

namespace Zeph {

/// A delegate variable that any thread may set while others call it.
template <class D>
class SharedDelegate {
public:
    D Get() const
    {
        const std::scoped_lock lock(_mutex);
        return _value;
    }

    SharedDelegate& operator=(D value)
    {
        // Swapped, so that the old functions are destroyed outside the lock.
        const std::scoped_lock lock(_mutex);
        std::swap(_value, value);
        return *this;
    }

    /// False when there was nothing to call.
    template <class... Args>
    bool CallIfSet(const Args&... args) const
    {
        const D value = Get();
        if (value)
            value(args...);
        return value != nullptr;
    }

private:
    mutable std::mutex _mutex;
    D _value;
};

} // namespace Zeph
