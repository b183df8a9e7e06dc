#pragma once

#include "base/Delegate.h"
#include "base/Error.h"
#include "base/Format.h"

#include <vector>

namespace Zeph {

/// A heap that gives its greatest element first. Not locked.
///
/// The parent of slot n is n / 2, so the root has the single child 1. This arrangement decides the order in which equal
/// elements come out, which is why the standard heap algorithms are not used.
template <class T>
class PriorityQueue {
public:
    /// Negative, zero or positive as the first is less than, equal to or greater than the second.
    using Comparer = Func<int, T, T>;

    explicit PriorityQueue(Comparer comparer) : PriorityQueue(DefaultCapacity, std::move(comparer)) {}

    /// Without a comparer, elements are compared by `<`.
    explicit PriorityQueue(int capacity = DefaultCapacity, Comparer comparer = nullptr) : _comparer(std::move(comparer))
    {
        if (capacity < 0)
            throw ArgumentOutOfRangeError("The capacity of a queue cannot be negative.");
        _heap.reserve(capacity);
    }

    int Count() const { return static_cast<int>(_heap.size()); }
    void Clear() { _heap.clear(); }

    void Push(T v)
    {
        _heap.push_back(std::move(v));
        SiftUp(_heap.size() - 1);
    }

    const T& Top() const
    {
        if (_heap.empty())
            throw Error("the queue is empty");
        return _heap.front();
    }

    T Pop()
    {
        T top = Top();
        std::swap(_heap.front(), _heap.back());
        _heap.pop_back();
        SiftDown(0);
        return top;
    }

    /// The elements in slot order, each followed by '|'.
    String ToString() const
    {
        String text;
        for (const T& element : _heap)
            text += Format("{0}|", element);
        return text;
    }

private:
    static constexpr int DefaultCapacity = 16;

    bool IsGreater(size_t a, size_t b) const
    {
        if constexpr (requires(const T& element) { element < element; }) {
            if (!_comparer)
                return _heap[b] < _heap[a];
        }
        return _comparer(_heap[a], _heap[b]) > 0;
    }

    void SiftUp(size_t n)
    {
        for (; n > 0 && IsGreater(n, n / 2); n /= 2)
            std::swap(_heap[n], _heap[n / 2]);
    }

    void SiftDown(size_t n)
    {
        for (size_t child = 2 * n; child < _heap.size(); n = child, child *= 2) {
            if (child + 1 < _heap.size() && IsGreater(child + 1, child))
                ++child;
            if (child == n || !IsGreater(child, n))
                return;
            std::swap(_heap[n], _heap[child]);
        }
    }

    Comparer _comparer;
    std::vector<T> _heap;
};

} // namespace Zeph
