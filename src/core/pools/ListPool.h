#pragma once

#include "core/pools/ObjectPool.h"

namespace Zeph {

/// Hands out empty lists that keep their storage from earlier uses. Main thread only.
template <class T>
class ListPool {
public:
    static std::shared_ptr<std::vector<T>> Get() { return Lists().Get(); }
    static void Release(std::shared_ptr<std::vector<T>> toRelease) { Lists().Release(std::move(toRelease)); }

private:
    static ObjectPool<std::vector<T>>& Lists()
    {
        static ObjectPool<std::vector<T>> lists(nullptr, [](std::vector<T>& list) { list.clear(); });
        return lists;
    }
};

} // namespace Zeph
