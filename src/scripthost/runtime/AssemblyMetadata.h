#pragma once

#include "base/Bytes.h"
#include "base/String.h"
#include "scripthost/runtime/MonoFwd.h"

namespace Zeph::Interop {

/// An assembly's metadata, read without loading the assembly into any domain: no script code runs, and the process
/// keeps nothing of it once this ends, so a check before the start costs next to no memory. Main thread, once the
/// runtime has started.
class AssemblyMetadata {
public:
    /// Throws an invalid-data error, with the texts of a domain's load, for bytes that are not an assembly.
    explicit AssemblyMetadata(ByteSpan bytes);
    ~AssemblyMetadata();
    AssemblyMetadata(const AssemblyMetadata&) = delete;
    AssemblyMetadata& operator=(const AssemblyMetadata&) = delete;

    /// The assembly's simple name.
    String Name() const;

    /// The row of the type of that full name, with "+" before a nested type's name, or 0.
    uint32_t FindType(const String& fullName) const;

    /// False when neither the type of that row nor a base class of it has a method of that name, and of that many
    /// parameters when `parameterCount` is not negative. Only base classes of this assembly and of the core library
    /// can be read here, so a type derived from another library's may have it.
    bool MayHaveMethod(uint32_t type, const String& name, int parameterCount = -1) const;

    /// Whether an object of the type of that row can be made without arguments: a value type, or a class that is not
    /// abstract and has a constructor without parameters, which must be public when `publicOnly` is set.
    bool CanCreate(uint32_t type, bool publicOnly) const;

private:
    bool MayReferencedTypeHave(uint32_t typeReference, const String& method, int parameterCount) const;
    int ParameterCountOf(uint32_t method) const;

    MonoImage* _image;
};

} // namespace Zeph::Interop
