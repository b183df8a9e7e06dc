#pragma once

#include "base/Any.h"

/// The base library's interfaces as native code sees them. A bound function takes one by `std::shared_ptr`.
namespace Zeph {

class IDisposable {
public:
    virtual ~IDisposable() = default;

    virtual void Dispose() = 0;
};

class IEnumerator {
public:
    virtual ~IEnumerator() = default;

    virtual bool MoveNext() = 0;
    virtual Any Current() = 0;
    virtual void Reset() = 0;
};

class IComparable {
public:
    virtual ~IComparable() = default;

    virtual int CompareTo(const Any& obj) = 0;
};

} // namespace Zeph
