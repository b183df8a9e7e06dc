#pragma once

#include "engine/reflect/TypeInfo.h"

namespace Zeph::Engine {

/// A function, a member function or an access to a field, callable without knowing its C++ type.
struct Callable {
    /// `arguments` point at values of the parameters' types. The result, or its address if it is a reference, is
    /// constructed in `result`.
    using Thunk = void (*)(const Callable& self, void* const* arguments, void* result);

    Thunk Call = nullptr;
    const Signature* Type = nullptr;
    /// The bytes of the pointer that the thunk calls through.
    void* Target[2] = {};

    explicit operator bool() const { return Call != nullptr; }
    void operator()(void* const* arguments, void* result) const { Call(*this, arguments, result); }
};

} // namespace Zeph::Engine
