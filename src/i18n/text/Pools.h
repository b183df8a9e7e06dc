#pragma once

#include "core/pools/ObjectPool.h"

namespace Zeph::I18n {

/// An empty list or builder that is borrowed for a scope, from pools that only the text components use.
/// Main thread only.
template <class T>
class Pooled {
public:
    Pooled() : _element(Pool().Get()) {}
    ~Pooled() { Pool().Release(std::move(_element)); }
    Pooled(const Pooled&) = delete;
    Pooled& operator=(const Pooled&) = delete;

    T& operator*() const { return *_element; }
    T* operator->() const { return _element.get(); }

    static ObjectPool<T>& Pool()
    {
        static ObjectPool<T> pool(nullptr, [](T& element) {
            if constexpr (std::same_as<T, String>)
                element.Clear();
            else
                element.clear();
        });
        return pool;
    }

private:
    std::shared_ptr<T> _element;
};

template <class T>
using ListPool = Pooled<std::vector<T>>;
using StringBuilderPool = Pooled<String>;

} // namespace Zeph::I18n
