#pragma once

#include "base/Delegate.h"
#include "base/Error.h"

namespace Zeph {

template <class T>
class Pool;

struct PoolFactory {
    /// How many objects an empty pool makes: its initial size, as many as it has made so far, or one.
    enum class PoolExpandRule { InitSize, Double, One };

    /// A pool that grows by its initial size.
    template <class T>
    static std::shared_ptr<Pool<T>> Create(
        Func<T> creatFunc, Action<T> onGet, Action<T> onPut, Action<T> onDestroy, int initSize)
    {
        if (!creatFunc)
            throw Error("createFunc must not be null!");
        auto pool = std::make_shared<Pool<T>>(creatFunc, onGet, onPut, onDestroy, initSize);
        pool->ExpandRule = PoolExpandRule::InitSize;
        return pool;
    }
};

} // namespace Zeph
