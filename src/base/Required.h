#pragma once

#include "base/Error.h"

#include <memory>

namespace Zeph {

/// What a pointer that script code may have left null points at. Throws a null-reference error that names `what`.
template <class T>
T& Required(const std::shared_ptr<T>& pointer, const char* what)
{
    if (!pointer)
        throw NullReferenceError(String(what) + " is null.");
    return *pointer;
}

} // namespace Zeph
