#pragma once

#include "engine/reflect/ClassInfo.h"
#include "scripthost/marshal/Marshaller.h"

#include <mutex>
#include <unordered_map>

namespace Zeph::Interop {

/// A domain's marshallers, made on first use, and which managed class stands for which native type. Any thread may
/// use it inside a Scope.
class Marshallers {
public:
    explicit Marshallers(Domain& domain) : _domain(domain) {}

    const Marshaller& Of(const Engine::TypeInfo& type);

    MonoClass* ManagedClass(const Engine::TypeInfo& type);
    /// `suffix` is appended to the name.
    MonoClass* ManagedClass(const Engine::ClassInfo& info, const char* suffix = "");
    /// The registered class of a `System.Type`. Throws an argument error for any other type.
    const Engine::ClassInfo& NativeClass(MonoObject* typeObject);

private:
    std::unique_ptr<Marshaller> Make(const Engine::TypeInfo& type);
    MonoClass* GenericClass(const char* definition, const Engine::TypeInfo& type);

    Domain& _domain;
    std::recursive_mutex _mutex;
    std::unordered_map<const Engine::TypeInfo*, std::unique_ptr<Marshaller>> _marshallers;
    std::unordered_map<MonoClass*, const Engine::ClassInfo*> _nativeClasses;
};

// Each makes the marshaller for the kinds that the file of its name covers.
std::unique_ptr<Marshaller> MakeValueMarshaller(Domain& domain, const Engine::TypeInfo& type);
std::unique_ptr<Marshaller> MakeObjectMarshaller(Domain& domain, const Engine::TypeInfo& type);
std::unique_ptr<Marshaller> MakeSequenceMarshaller(Domain& domain, const Engine::TypeInfo& type);
std::unique_ptr<Marshaller> MakeMapMarshaller(Domain& domain, const Engine::TypeInfo& type);
std::unique_ptr<Marshaller> MakeDelegateMarshaller(Domain& domain, const Engine::TypeInfo& type);

} // namespace Zeph::Interop
