#pragma once

#include "base/JsonFwd.h"
#include "base/String.h"

namespace Zeph::Pack {

/// Throws a format error when a template or a scene refers by path to an object or a component that it does not hold,
/// in the words that loading it would use. `root` is the template's object, or a scene's objects as its children.
/// Components of classes that this program does not know are taken to be whatever a reference asks for.
void CheckPathReferences(const String& source, const Json& root);

} // namespace Zeph::Pack
