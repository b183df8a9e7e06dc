#pragma once

#include "base/Any.h"

namespace Zeph {

/// Creates the objects of the script assembly and calls their methods, however that assembly is run. Main thread.
///
/// Whatever is not found throws, and so does script code. Results of invoked methods are dropped.
class ICodeLoader {
public:
    using Arguments = std::span<const Any>;

    virtual ~ICodeLoader() = default;

    /// A new instance of the script class with that full name.
    virtual Any CreateInstance(const String& type) = 0;
    virtual void Invoke(const Any& instance, const String& method, Arguments methodParams = {}) = 0;

    /// A handle for InvokeCached.
    virtual Any GetMethod(const Any& instance, const String& method, int paramCount) = 0;
    virtual void InvokeCached(const Any& instance, const Any& method, Arguments methodParams = {}) = 0;

    virtual void InvokeStaticMethod(const String& className, const String& funcName) = 0;
    virtual void InvokeStaticMethodWithParam(
        const String& className, const String& funcName, Arguments methodParams) = 0;

    /// The `System.Type` of that full name, or null.
    virtual Any GetType(const String& name) = 0;
};

} // namespace Zeph
