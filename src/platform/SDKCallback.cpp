#include "platform/SDKCallback.h"

#include "base/Error.h"
#include "base/Json.h"
#include "platform/native/NativeMessages.h"

namespace Zeph {

void SDKCallback::Clear()
{
    OnChannelAccountChange = nullptr;
    OnSdkAccountChange = nullptr;
    OnSdkAccountReload = nullptr;
    OnExitGame = nullptr;
    OnRequestExitGame = nullptr;
    OnLoginCallback = nullptr;
    OnShareScreenshotsCallback = nullptr;
    OnPayCallback = nullptr;
    OnShareLinkCallback = nullptr;
    OnInviteCallback = nullptr;
    OnBindingCallback = nullptr;
    OnNewVersionUpdateCallback = nullptr;
    OnRequestProtectDataCallback = nullptr;
    OnRateAppCallback = nullptr;
    OnClipTextCallback = nullptr;
    OnGetOppoVipLevelCallback = nullptr;
    OnCommonCallback = nullptr;
}

void SDKCallback::Update()
{
    NativeMessages::Deliver();
}

String SDKCallback::ReadJsonString(const String& json)
{
    const Json value = ParseJson(json);
    if (!value.is_string())
        throw FormatError("The answer is not a JSON string.");
    return value.get<String>();
}

} // namespace Zeph
