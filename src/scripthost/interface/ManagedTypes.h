#pragma once

#include "engine/reflect/ClassInfo.h"

namespace Zeph::Engine {
class Registry;
}

namespace Zeph::Interop {

using Engine::ClassInfo;
using Engine::ClassKind;
using Engine::TypeInfo;
using Engine::TypeKind;

enum class Passing { Value, Ref, Out };

/// A parameter's text from its binding, taken apart.
struct ParameterText {
    /// "this", "params", "ref", "out" or empty.
    std::string Modifier;
    std::string Name;
    /// The C# expression after "=", or empty.
    std::string Default;

    static ParameterText Parse(std::string_view text);
};

/// How the types of a registry look in C#. The generator and the host both go by this, so they cannot disagree.
class ManagedTypes {
public:
    explicit ManagedTypes(const Engine::Registry& registry) : _registry(registry) {}

    /// The type as C# spells it. Throws an invalid-operation error for one that cannot cross.
    std::string NameOf(const TypeInfo& type) const;
    static std::string NameOf(const ClassInfo& info);

    /// "(int, string) -> bool": what all delegate types with that signature have in common.
    std::string SignatureText(const Engine::Signature& signature) const;

    /// The class behind a named type, a pointer or a handle. Throws when it is not registered.
    const ClassInfo& ClassOf(const TypeInfo& type) const;

    /// Whether it is a pointer or reference to a class whose instances have an identity.
    bool IsBorrowed(const TypeInfo& type) const;
    bool IsValueType(const TypeInfo& type) const;
    /// Whether it is `ClassInfo`, which crosses as `System.Type`.
    static bool IsTypeArgument(const TypeInfo& type) { return *type.Id == typeid(ClassInfo); }

    Passing PassingOf(const Engine::ParameterType& parameter, std::string_view modifier) const;

    /// The class that `info` is nested in, or null.
    const ClassInfo* EnclosingClass(const ClassInfo& info) const;

private:
    std::string ItemNames(const TypeInfo& type) const;
    std::string HandleName(const TypeInfo& type) const;
    std::string DelegateName(const TypeInfo& type) const;

    const Engine::Registry& _registry;
};

} // namespace Zeph::Interop
