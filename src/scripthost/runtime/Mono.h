#pragma once

// For the .cpp files of the script host alone.

#include "base/String.h"
#include "scripthost/runtime/MonoFwd.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/attrdefs.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>
#include <mono/metadata/reflection.h>

/// Managed objects move, but not while a pointer to them or into them is on a thread's stack. Anything that keeps
/// one elsewhere needs a Handle. All of this needs a Scope.
namespace Zeph::Interop {

template <class T>
T& At(const void* base, ptrdiff_t offset)
{
    return *reinterpret_cast<T*>(const_cast<char*>(static_cast<const char*>(base)) + offset);
}

/// The reference in a field, an array element or a frame.
inline MonoObject* Load(const void* slot)
{
    return *static_cast<MonoObject* const*>(slot);
}

/// Stores a reference and tells the collector.
inline void Store(void* slot, void* object)
{
    mono_gc_wbarrier_generic_store(slot, static_cast<MonoObject*>(object));
}

/// The value in a box that is known to hold a T.
template <class T>
T Unboxed(MonoObject* box)
{
    return *static_cast<const T*>(mono_object_unbox(box));
}

/// Calls `visit` with a zero of the C++ type that a numeric type code stands for. False for any other code.
template <class Visit>
bool VisitNumber(int typeCode, Visit visit)
{
    switch (typeCode) {
    case MONO_TYPE_I1:
        return visit(int8_t()), true;
    case MONO_TYPE_U1:
        return visit(uint8_t()), true;
    case MONO_TYPE_I2:
        return visit(int16_t()), true;
    case MONO_TYPE_U2:
        return visit(uint16_t()), true;
    case MONO_TYPE_I4:
        return visit(int32_t()), true;
    case MONO_TYPE_U4:
        return visit(uint32_t()), true;
    case MONO_TYPE_I8:
        return visit(int64_t()), true;
    case MONO_TYPE_U8:
        return visit(uint64_t()), true;
    case MONO_TYPE_R4:
        return visit(float()), true;
    case MONO_TYPE_R8:
        return visit(double()), true;
    default:
        return false;
    }
}

/// Empty for null. Valid while the string is on the stack.
StringView ViewOf(MonoObject* string);
MonoObject* NewString(StringView text);
/// Null unless every byte up to the first NUL, or the end, is ASCII; then the text up to there.
MonoObject* NewAsciiString(std::string_view text);
MonoObject* NewObject(MonoClass* type);
/// The same for many objects of one class: it saves looking the class up in the domain.
MonoObject* NewObject(MonoVTable* table);
MonoObject* NewArray(MonoClass* element, size_t length);
size_t LengthOf(MonoObject* array);
char* ItemsOf(MonoObject* array);

/// "Namespace.Outer+Inner".
String FullNameOf(MonoClass* type);
/// A MONO_TYPE_ value.
int TypeCodeOf(MonoClass* type);
/// Whether it is, or derives from, the class of that name; a generic one is named as in "List`1".
bool Extends(MonoClass* type, std::string_view space, std::string_view name);
MonoObject* TypeObjectOf(MonoClass* type);
/// Throws an argument-null error for null.
MonoClass* ClassOfTypeObject(MonoObject* typeObject);

MonoClass* ClassOf(MonoClassField* field);
/// Where an instance field lies: in the object for a class, in the unboxed value for a struct.
ptrdiff_t OffsetOf(MonoClassField* field);
/// The same by name; throws when there is no such field.
ptrdiff_t OffsetOf(MonoClass* type, const char* field);

} // namespace Zeph::Interop
