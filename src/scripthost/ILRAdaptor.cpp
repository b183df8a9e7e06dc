#include "scripthost/ILRAdaptor.h"

#include "base/Error.h"
#include "engine/host/Application.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/Registry.h"
#include "scripthost/ScriptDomain.h"
#include "scripthost/adaptors/Adapt_IComparable.h"
#include "scripthost/adaptors/Adapt_IMessage.h"
#include "scripthost/adaptors/CoroutineAdapter.h"
#include "scripthost/json/Bindings.h"
#include "scripthost/tables/R_ILRSort.h"

namespace Zeph {

void ILRAdaptor::Init(const std::shared_ptr<ScriptDomain>& appDomain)
{
    if (appDomain == _appDomain.lock())
        return;
    if (!appDomain)
        throw NullReferenceError("There is no script domain to configure.");
    _appDomain = appDomain;
    InitDelegate(*appDomain);
    InitValueTypesBiding(*appDomain);
    InitMethodRedirection(*appDomain);
    InitAdaptor(*appDomain);
    if (_callback)
        _callback(*appDomain);
}

void ILRAdaptor::SetCallback(Action<ScriptDomain&> callback)
{
    _callback = std::move(callback);
}

void ILRAdaptor::InitDelegate(ScriptDomain& appDomain)
{
    // Only a callback that a bound member takes ever leaves script code, so a list kept by hand could only fall
    // behind. The base library's predicates and comparisons stay on the script side and need nothing.
    appDomain.Tables().RegisterBoundDelegates();
}

void ILRAdaptor::InitValueTypesBiding(ScriptDomain& appDomain)
{
    const Engine::Registry& registry = Engine::Registry::Global();
    appDomain.Tables().RegisterValueTypeBinder(registry.Get<Engine::Vector3>());
    appDomain.Tables().RegisterValueTypeBinder(registry.Get<Engine::Quaternion>());
    appDomain.Tables().RegisterValueTypeBinder(registry.Get<Engine::Vector2>());
}

void ILRAdaptor::InitMethodRedirection(ScriptDomain& appDomain)
{
    // The first handler of a slot stays, so the call interface comes last.
    RegisterJsonRedirections(appDomain.Tables());
    R_ILRSort::Register(appDomain);
    if (Engine::Application::IsPlaying())
        appDomain.Tables().RegisterCallInterface();
}

void ILRAdaptor::InitAdaptor(ScriptDomain& appDomain)
{
    appDomain.Tables().RegisterCrossBindingAdaptor(std::make_unique<CoroutineAdapter>());
    appDomain.Tables().RegisterCrossBindingAdaptor(std::make_unique<Adapt_IComparable>());
    appDomain.Tables().RegisterCrossBindingAdaptor(std::make_unique<Adapt_IMessage>());
}

} // namespace Zeph
