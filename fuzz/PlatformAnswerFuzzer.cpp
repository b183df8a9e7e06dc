#include "base/Error.h"
#include "engine/object/Bindings.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/Registry.h"
#include "platform/Records.h"
#include "platform/SDKCallback.h"

using namespace Zeph;

namespace {

using Answer = void (SDKCallback::*)(const String&) const;

/// The messages that the Android and iOS sides post with an argument, in the order of their registration.
constexpr Answer Answers[] = {&SDKCallback::OnLogin, &SDKCallback::OnRelogin, &SDKCallback::OnAccountChangeInGame,
    &SDKCallback::OnChannelAccountChangeInGame, &SDKCallback::DoClearLoginInfo, &SDKCallback::OnPay,
    &SDKCallback::OnShareLink, &SDKCallback::OnInvite, &SDKCallback::DoExitGame, &SDKCallback::RequestExitGame,
    &SDKCallback::OnShareScreenshots, &SDKCallback::OnRateApp, &SDKCallback::OnClipText, &SDKCallback::OnCommonReceive,
    &SDKCallback::OnBindingAccount, &SDKCallback::OnRequestProtectData, &SDKCallback::OnGetOppoVipLevel};

size_t digest = 0;

void Mix(const std::optional<String>& text)
{
    digest = digest * 31 + (text ? text->Length() + 1 : 0);
}

/// Every delegate is set, so that each answer is decoded as far as script code would see it.
SDKCallback& Receiver()
{
    static SDKCallback& receiver = []() -> SDKCallback& {
        const auto callback = Engine::SceneObject::Create(PlatfomConfig::ReceiverName)->AddComponent<SDKCallback>();
        const auto text = [](const String& value) { Mix(value); };
        for (Action<String>* action :
            {&callback->OnChannelAccountChange, &callback->OnSdkAccountChange, &callback->OnSdkAccountReload,
                &callback->OnLoginCallback, &callback->OnPayCallback, &callback->OnShareLinkCallback,
                &callback->OnInviteCallback, &callback->OnBindingCallback, &callback->OnRequestProtectDataCallback,
                &callback->OnRateAppCallback, &callback->OnClipTextCallback, &callback->OnGetOppoVipLevelCallback})
            *action = text;
        callback->OnCommonCallback = [](const P_CommonReceiveData& data) {
            Mix(data.func);
            Mix(data.ret);
        };
        return *callback;
    }();
    return receiver;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Engine::Registry::Global().Include(Engine::RegisterObjectBindings);
    Receiver();
    return 0;
}

/// The first byte picks the message, or the language configuration that the SDK answers; the rest is its argument.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const String argument(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    const size_t choice = data[0] % (std::size(Answers) + 1);
    try {
        if (choice == std::size(Answers)) {
            const P_LangConfig config = P_LangConfig::FromJson(argument);
            Mix(config.DefaultLang);
            digest += static_cast<size_t>(config.LangMode);
        } else {
            (Receiver().*Answers[choice])(argument);
        }
    } catch (const FormatError&) { // An answer that cannot be decoded is refused, and reaches the log.
    }
    return 0;
}
