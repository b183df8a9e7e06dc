#pragma once

#include "base/String.h"
#include "scripthost/runtime/MonoFwd.h"

#include <optional>

namespace Zeph::Interop {

/// An instance field of a script's class or struct. Needs a Scope.
struct ManagedField {
    explicit ManagedField(MonoClassField* field);

    /// The field of exactly that name, inherited or not.
    static std::optional<ManagedField> Find(MonoClass* type, StringArg name);

    /// What a class shows of its state: the public fields and the storage of the public automatic properties, under
    /// the names that script code uses, those of its base classes first.
    static std::vector<ManagedField> PublicStateOf(MonoClass* type);

    /// Where it lies in an object or a boxed struct.
    void* In(MonoObject* object) const;

    MonoClassField* Field;
    String Name;
    MonoClass* Type;
    /// The runtime's code for the type, a MONO_TYPE_ value.
    int TypeCode;
    /// From the start of an object, or of an unboxed struct.
    ptrdiff_t Offset;
    /// From the start of an object or a boxed struct.
    ptrdiff_t BoxedOffset;
    bool IsPublic;
};

/// Whether the public state of a class is all there is to it, unlike a class of the base library or a wrapper.
bool IsPlainData(MonoClass* type);

} // namespace Zeph::Interop
