#pragma once

#include "engine/reflect/TypeInfo.h"
#include "scripthost/runtime/MonoFwd.h"

namespace Zeph::Interop {

class Domain;

/// Converts the values of one type, in one domain. `managed` points at a place that holds such a value as the runtime
/// stores it: the value itself, or a reference. Any thread may use it inside a Scope.
class Marshaller {
public:
    Marshaller(Domain& domain, const Engine::TypeInfo& type);
    virtual ~Marshaller() = default;

    /// Finds the marshallers of the type's parts, which may include this one.
    virtual void Link() {}

    /// `native` is default-constructed.
    virtual void ToNative(const void* managed, void* native) const = 0;
    virtual void ToManaged(const void* native, void* managed) const = 0;

    /// After a callee has changed `native`: brings the change into the object that it was copied from.
    virtual void UpdateManaged(const void* /*native*/, const void* /*managed*/) const {}

    /// Makes `self`, an object that script code is constructing, stand for `native`.
    virtual void Construct(const void* native, MonoObject* self) const { UpdateManaged(native, &self); }

    virtual MonoObject* Box(const void* native) const;
    /// Throws an invalid-cast error for an object of another type.
    virtual void Unbox(MonoObject* boxed, void* native) const;

    /// ToNative over a value that is in use.
    void Overwrite(const void* managed, void* native) const;

    MonoClass* Class() const { return _class; }
    const Engine::Lifetime& Values() const { return _values; }
    /// Whether native code can use a managed value where it lies.
    bool IsInPlace() const { return _isInPlace; }

protected:
    const Marshaller& Part(size_t index) const;

    Domain& _domain;
    const Engine::TypeInfo& _type;
    MonoClass* _class;
    Engine::Lifetime _values;
    bool _isInPlace = false;
};

} // namespace Zeph::Interop
