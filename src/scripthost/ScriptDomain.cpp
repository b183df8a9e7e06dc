/*
 * Creates and drops script domains, each a thin owner of an Interop::Domain core. Interpreted
 * domains come from CreateInterpreted, either fresh or out of a slot that holds one prepared in
 * advance; the host domain is built on first use and then shared. Loading and finding assemblies
 * enter the core's Scope first.
 */
#include "scripthost/ScriptDomain.h"

#include "base/Error.h"
#include "engine/reflect/Registry.h"
#include "scripthost/ILRAdaptor.h"
#include "scripthost/runtime/Mono.h"
#include "scripthost/runtime/ScriptRuntime.h"

#include <utility>

namespace Zeph {
namespace {

/// Never destroyed, like the domain that the interpreted loaders share.
std::shared_ptr<ScriptDomain>& Spare()
{
    static auto& spare = *new std::shared_ptr<ScriptDomain>();
    return spare;
}

} // namespace

std::shared_ptr<ScriptDomain> ScriptDomain::CreateInterpreted()
{
    // The exchange empties the slot, so a prepared domain is handed out once and the next call
    // makes a new one.
    if (std::shared_ptr<ScriptDomain> spare = std::exchange(Spare(), nullptr))
        return spare;
    ScriptRuntime::Start(ScriptRuntime::Mode::Interpreter);
    // A local array, because the runtime's function takes the name as a pointer to non-const char.
    char name[] = "Scripts";
    // Makes the root domain current, so that creation does not depend on which domain this thread
    // was in.
    mono_domain_set(mono_get_root_domain(), true);
    MonoDomain* domain = mono_domain_create_appdomain(name, nullptr);
    if (!domain)
        throw Error("The script runtime could not create a domain.");
    return std::shared_ptr<ScriptDomain>(new ScriptDomain(domain));
}

void ScriptDomain::PrepareInterpreted()
{
    if (!Spare())
        Spare() = CreateInterpreted();
}

// Does for the root domain what ILRAdaptor::Init does for an interpreted one, but binds every
// mirror class and leaves out the JSON and sorting redirections and the callback. The object is
// never deleted, since its destructor would drop the root domain.
ScriptDomain& ScriptDomain::Host()
{
    static ScriptDomain& host = []() -> ScriptDomain& {
        ScriptRuntime::Start(ScriptRuntime::Mode::Compiler);
        auto* domain = new ScriptDomain(mono_get_root_domain());
        domain->Tables().RegisterBoundDelegates();
        for (const Engine::ClassInfo& info : Engine::Registry::Global().Classes()) {
            if (info.Kind == Engine::ClassKind::Mirror)
                domain->Tables().RegisterValueTypeBinder(info);
        }
        domain->Tables().RegisterCallInterface();
        ILRAdaptor::InitAdaptor(*domain);
        return *domain;
    }();
    return host;
}

ScriptDomain::~ScriptDomain()
{
    // Dropped explicitly, because others share the core: each ScriptMethod holds a pointer to it,
    // so letting go of this one need not end it.
    _core->Drop();
}

void ScriptDomain::LoadAssembly(ByteSpan bytes, ByteSpan symbols)
{
    const Interop::Scope scope(*_core);
    // If loading throws, `_assembly` still names the assembly loaded before.
    _assembly = _core->Load(bytes, symbols);
}

MonoImage* ScriptDomain::FindAssembly(const String& name) const
{
    const Interop::Scope scope(*_core);
    return _core->FindAssembly(name);
}

} // namespace Zeph
