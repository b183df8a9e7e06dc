#pragma once

#include "scripthost/ScriptMethod.h"

namespace Zeph::AdaptHelper {

/// A script method that an adaptor forwards to.
struct AdaptMethod {
    String Name;
    int ParamCount = 0;
    /// Null until it has been found.
    std::shared_ptr<ScriptMethod> Method;
};

/// Finds the method in the class of `instance` and keeps it in `m`. A miss throws, and is not remembered.
const ScriptMethod& GetMethod(const ScriptObject& instance, AdaptMethod& m);

/// A script method that an adaptor can do without. It is looked for once, and a miss is remembered too.
class OptionalMethod {
public:
    /// `explicitName` is the name it has when the interface is implemented explicitly.
    OptionalMethod(const char* name, int paramCount, const char* explicitName = nullptr)
        : _name(name), _explicitName(explicitName), _paramCount(paramCount)
    {
    }

    /// The method's result, or nothing when the class has no such method.
    std::optional<Any> Invoke(const ScriptObject& instance, std::span<const Any> arguments = {});

private:
    const char* _name;
    const char* _explicitName;
    int _paramCount;
    std::optional<std::shared_ptr<ScriptMethod>> _method;
};

} // namespace Zeph::AdaptHelper
