#pragma once

#include "core/pools/PoolFactory.h"

#include <vector>

namespace Zeph {

/// Reuses objects, last in first out. `T` is a handle that can be null; every callback but `creatFunc` may be null too.
/// The pool does not check that an object it is given came from it. Main thread only.
template <class T>
class Pool {
public:
    Pool(Func<T> creatFunc, Action<T> onGet, Action<T> onPut, Action<T> onDestroy, int initSize)
        : _creatFunc(std::move(creatFunc)), _onGet(std::move(onGet)), _onPut(std::move(onPut)),
          _onDestroy(std::move(onDestroy)), _initSize(initSize)
    {
        if (initSize < 0)
            throw ArgumentOutOfRangeError("The initial size of a pool cannot be negative.");
        Spawn(initSize);
    }

    int FreeCount() const { return static_cast<int>(_objs.size()); }
    int UsingCount() const { return _maxSize - FreeCount(); }
    /// Every object made so far, those destroyed by Clear included.
    int MaxCount() const { return _maxSize; }

    void Spawn(int size)
    {
        for (int i = 0; i < size; ++i) {
            Put(_creatFunc());
            ++_maxSize;
        }
    }

    void Expand()
    {
        using enum PoolFactory::PoolExpandRule;
        Spawn(ExpandRule == InitSize ? _initSize : ExpandRule == Double ? _maxSize : 1);
    }

    /// Throws InvalidOperationError when the pool is empty and growing makes nothing.
    T Get()
    {
        if (std::exchange(_cleared, false))
            Spawn(_initSize);
        if (_objs.empty())
            Expand();
        if (_objs.empty())
            throw InvalidOperationError("Stack empty.");
        T obj = Pop();
        if (_onGet)
            _onGet(obj);
        return obj;
    }

    /// Null is ignored.
    void Put(T obj)
    {
        if (obj == nullptr)
            return;
        if (_onPut)
            _onPut(obj);
        _objs.push_back(std::move(obj));
    }

    /// Destroys the stored objects, newest first. The next Get starts again from the initial size.
    void Clear()
    {
        _cleared = true;
        const std::vector<T> stored = std::exchange(_objs, {});
        for (auto obj = stored.rbegin(); _onDestroy && obj != stored.rend(); ++obj)
            _onDestroy(*obj);
    }

    PoolFactory::PoolExpandRule ExpandRule = PoolFactory::PoolExpandRule::One;

private:
    T Pop()
    {
        T obj = std::move(_objs.back());
        _objs.pop_back();
        return obj;
    }

    Func<T> _creatFunc;
    Action<T> _onGet;
    Action<T> _onPut;
    Action<T> _onDestroy;
    std::vector<T> _objs;
    int _initSize;
    int _maxSize = 0;
    bool _cleared = false;
};

} // namespace Zeph
