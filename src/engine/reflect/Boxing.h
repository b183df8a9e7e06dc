#pragma once

#include "engine/reflect/TypeOf.h"

namespace Zeph::Engine {

/// An object in an Any that can be had as a native value.
class Convertible : public AnyObject {
public:
    /// Fills the default-constructed `value`. Throws an invalid-cast error when the object is of another type.
    virtual void ConvertTo(const TypeInfo& type, void* value) const = 0;
};

/// A native value in an Any. It crosses to script code as its own type does.
class NativeBox final : public Convertible {
public:
    NativeBox(const TypeInfo& type, std::shared_ptr<const void> value);

    const TypeInfo& Type() const { return _type; }
    const void* Value() const { return _value.get(); }

    void ConvertTo(const TypeInfo& type, void* value) const override;
    String ToString() const override;
    String TypeName() const override;

private:
    const TypeInfo& _type;
    std::shared_ptr<const void> _value;
};

/// Any value that can cross to script code, as an `object`.
template <class T>
Any Box(T value)
{
    if constexpr (std::is_convertible_v<T, Any>) {
        return value;
    } else {
        return Any(std::make_shared<NativeBox>(*TypeOf<T>, std::make_shared<T>(std::move(value))));
    }
}

/// Fills the default-constructed `value` from `boxed`. As in C#, a number must be of exactly that type; anything else
/// that does not fit is an invalid-cast error too. Null leaves a text empty and a handle null.
void UnboxInto(const Any& boxed, const TypeInfo& type, void* value);

template <class T>
T Unbox(const Any& boxed)
{
    T value{};
    UnboxInto(boxed, *TypeOf<T>, &value);
    return value;
}

} // namespace Zeph::Engine
