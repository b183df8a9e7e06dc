#pragma once

#include "engine/object/Component.h"
#include "platform/Records.h"

namespace Zeph {

/// Receives the messages that the native side sends to the scene object "Main" and hands them to script code. An answer
/// for a delegate that is not set is dropped; one that cannot be decoded throws. Main thread only.
class SDKCallback final : public Engine::Component {
public:
    /// Unsets every delegate.
    void Clear();

    void OnLogin(const String& data) const { Raise(OnLoginCallback, data); }
    void OnRelogin(const String& data) const { Raise(OnSdkAccountReload, data); }
    void DoLogout() const { Raise(OnSdkAccountReload, String(R"({"code":1})")); }
    void OnAccountChangeInGame(const String& data) const { Raise(OnSdkAccountChange, data); }
    void OnChannelAccountChangeInGame(const String& data) const { Raise(OnChannelAccountChange, data); }
    void DoClearLoginInfo(const String&) const {}
    void OnPay(const String& data) const { Raise(OnPayCallback, data); }
    void OnShareLink(const String& data) const { Raise(OnShareLinkCallback, ReadJsonString(data)); }
    void OnInvite(const String& data) const { Raise(OnInviteCallback, ReadJsonString(data)); }
    void DoExitGame(const String&) const { Raise(OnExitGame); }
    void RequestExitGame(const String&) const { Raise(OnRequestExitGame); }
    void OnShareScreenshots(const String&) const { Raise(OnShareScreenshotsCallback); }
    void OnNewVersionUpdate() const { Raise(OnNewVersionUpdateCallback); }
    void OnRateApp(const String& data) const { Raise(OnRateAppCallback, ReadJsonString(data)); }
    void OnClipText(const String& data) const { Raise(OnClipTextCallback, data); }
    void OnCommonReceive(const String& data) const { Raise(OnCommonCallback, P_CommonReceiveData::FromJson(data)); }
    void OnBindingAccount(const String& data) const { Raise(OnBindingCallback, data); }
    void OnRequestProtectData(const String& data) const { Raise(OnRequestProtectDataCallback, data); }
    void OnGetOppoVipLevel(const String& data) const { Raise(OnGetOppoVipLevelCallback, data); }

    Action<String> OnChannelAccountChange;
    Action<String> OnSdkAccountChange;
    Action<String> OnSdkAccountReload;
    Action<> OnExitGame;
    Action<> OnRequestExitGame;
    Action<String> OnLoginCallback;
    Action<> OnShareScreenshotsCallback;
    Action<String> OnPayCallback;
    Action<String> OnShareLinkCallback;
    Action<String> OnInviteCallback;
    Action<String> OnBindingCallback;
    Action<> OnNewVersionUpdateCallback;
    Action<String> OnRequestProtectDataCallback;
    Action<String> OnRateAppCallback;
    Action<String> OnClipTextCallback;
    Action<String> OnGetOppoVipLevelCallback;
    Action<P_CommonReceiveData> OnCommonCallback;

protected:
    void Update() override;

private:
    static String ReadJsonString(const String& json);

    template <class Callback, class... Args>
    static void Raise(const Callback& callback, const Args&... args)
    {
        if (callback)
            callback(args...);
    }
};

} // namespace Zeph
