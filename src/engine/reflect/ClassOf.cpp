/*
 * Looks up a type's class in the global registry.
 */
#include "engine/reflect/ClassOf.h"

#include "engine/reflect/Registry.h"

namespace Zeph::Engine {

const ClassInfo& ClassOf(const std::type_info& type)
{
    return Registry::Global().Get(type);
}

} // namespace Zeph::Engine
