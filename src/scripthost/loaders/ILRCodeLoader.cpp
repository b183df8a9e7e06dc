/*
 * Runs the script assembly through one interpreted domain that all loaders of this class share.
 * The first constructor call builds it and later ones find it set. GetTarget reads AppDomain anew
 * at each call, so dropping the domain also stops the loaders that already exist.
 */
#include "scripthost/loaders/ILRCodeLoader.h"

#include "base/Error.h"
#include "scripthost/ScriptDomain.h"
#include "scripthost/loaders/DllLoader.h"
#include "scripthost/runtime/Mono.h"

namespace Zeph {

// Never destroyed: unloading at exit would run script finalisers against an engine that is half gone.
std::shared_ptr<ScriptDomain>& ILRCodeLoader::AppDomain = *new std::shared_ptr<ScriptDomain>();

ILRCodeLoader::ILRCodeLoader()
{
    if (AppDomain)
        return;
    const Bytes bytes = DllLoader::LoadDll();
    auto domain = ScriptDomain::CreateInterpreted();
    domain->LoadAssembly(bytes, DllLoader::LoadPdb());
    // Set last: if reading or loading throws, AppDomain stays null and the next loader tries
    // again.
    AppDomain = std::move(domain);
}

Any ILRCodeLoader::CreateInstance(const String& type)
{
    const Target target = GetTarget();
    const Interop::Scope scope(target.Domain);
    // A name such as System.String is found in the core library but not in the script assembly, so
    // it is refused. A name found nowhere goes on to the base class.
    const bool isHostType = FindClass(target.Domain.ApiImage(), type) || FindClass(mono_get_corlib(), type);
    if (isHostType && !FindClass(target.Assembly, type))
        throw InvalidCastError(type + " is not a class of the script assembly.");
    return AssemblyCodeLoader::CreateInstance(type);
}

void ILRCodeLoader::Invoke(const Any& instance, const String& method, Arguments methodParams)
{
    // Two arguments look up the method with two parameters.
    InvokeCached(instance, GetMethod(instance, method, static_cast<int>(methodParams.size())), methodParams);
}

AssemblyCodeLoader::Target ILRCodeLoader::GetTarget() const
{
    if (!AppDomain)
        throw InvalidOperationError("The script domain has been dropped.");
    return {AppDomain->Core(), AppDomain->Assembly()};
}

ScriptMethod::Filter ILRCodeLoader::InstanceMethods(int paramCount) const
{
    return {.ParameterCount = paramCount};
}

std::vector<ScriptMethod::Filter> ILRCodeLoader::StaticMethods(int paramCount) const
{
    return {{.ParameterCount = paramCount, .IsStatic = true}};
}

} // namespace Zeph
