#pragma once

#include <typeinfo>

namespace Zeph::Engine {

struct ClassInfo;

/// The class in the process's registry. Throws an invalid-operation error for a type that is not registered.
const ClassInfo& ClassOf(const std::type_info& type);

/// The same, looked up only once.
template <class T>
const ClassInfo& ClassOf()
{
    static const ClassInfo& info = ClassOf(typeid(T));
    return info;
}

} // namespace Zeph::Engine
