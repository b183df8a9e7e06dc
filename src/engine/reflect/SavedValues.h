#pragma once

#include "base/JsonFwd.h"
#include "base/String.h"
#include "engine/object/Object.h"
#include "engine/reflect/ClassInfo.h"

#include <unordered_map>

/// Reads and copies the saved fields of engine objects, those of base classes first and each class's in the order it
/// declares them. Main thread.
namespace Zeph::Engine {

/// Gives the object of that class that a value in a file stands for. Null leaves the field unset.
using ReferenceResolver = Func<Ref<Object>, const Json&, const ClassInfo&>;

/// Sets the fields that `json`, an object, names; its key "type" is passed over. Anything that is unknown or does not
/// fit throws a format error that names the field.
///
/// A vector, a quaternion or a rectangle is an array of numbers; so is a colour, which may also be "#RRGGBBAA". An
/// enumerator is a name or a number, a list an array, a record an object, and a reference null or whatever `resolve`
/// takes.
void ReadSavedFields(Object& object, const Json& json, const ReferenceResolver& resolve);

/// Takes a value that stands for a reference, and the class that it must name.
using ReferenceVisitor = Action<const Json&, const ClassInfo&>;

/// Shows `visit` each reference that `json`, saved fields of class `info`, holds, without making an object, so that a
/// tool can check a file. What does not fit is passed over; ReadSavedFields says so. An error of `visit` comes back
/// with the field's name in front, as one of ReadSavedFields does.
void ForEachSavedReference(const ClassInfo& info, const Json& json, const ReferenceVisitor& visit);

using Counterparts = std::unordered_map<const Object*, Object*>;

/// `to` is of the class of `from`. Lists are copied, not shared, and references are replaced by their counterparts.
void CopySavedFields(Object& from, Object& to, const Counterparts& counterparts);

} // namespace Zeph::Engine
