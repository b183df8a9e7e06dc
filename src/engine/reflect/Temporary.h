#pragma once

#include "engine/reflect/TypeInfo.h"

namespace Zeph::Engine {

/// Room for one value of a type known only at run time, on the stack if it is small. Each holds one value once.
class Temporary {
public:
    Temporary() {} // NOLINT(modernize-use-equals-default): the room stays uninitialised
    explicit Temporary(const Lifetime& values) { Construct(values); }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    ~Temporary()
    {
        if (_destroy)
            _destroy(_value);
        if (_value != _room)
            operator delete(_value);
    }

    void* Get() const { return _value; }

    /// Default-constructs the value. Throws an invalid-cast error for a class that is not a value.
    void* Construct(const Lifetime& values)
    {
        if (!values.Construct)
            ThrowNoValue();
        values.Construct(Reserve(values));
        Adopt(values);
        return _value;
    }

    /// Raw room for the caller to construct the value in, or to store a pointer in. `Adopt` follows.
    void* Reserve(const Lifetime& values)
    {
        if (values.Size > sizeof(_room))
            _value = operator new(values.Size);
        return _value;
    }

    void Adopt(const Lifetime& values) { _destroy = values.Destroy; }

private:
    [[noreturn]] static void ThrowNoValue();

    alignas(std::max_align_t) std::byte _room[64];
    void* _value = _room;
    void (*_destroy)(void*) = nullptr;
};

} // namespace Zeph::Engine
