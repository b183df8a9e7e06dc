#pragma once

#include "base/Any.h"
#include "base/JsonValue.h"

/// Between JSON and the objects of script code, on any thread. An object's state is its public fields and automatic
/// properties.
namespace Zeph {

/// A new value of `type`, a `System.Type`. Members that the type lacks are skipped, and a null leaves a number or a
/// struct as it was. A value that does not fit throws a format error that says where it is.
Any ReadScriptObject(const Any& type, const JsonValue& json);

/// Enumerations are written as numbers. Throws an invalid-operation error for an object that contains itself.
String WriteScriptObject(const Any& value);

} // namespace Zeph
