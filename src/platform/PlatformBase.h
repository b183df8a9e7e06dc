#pragma once

#include "platform/IPlatform.h"

namespace Zeph {

/// What every platform has: the login state and the receiver of answers.
class PlatformBase : public IPlatform {
public:
    void ResetSDKCallback(const Engine::Ref<SDKCallback>& sdkcallback) override { _receiver = sdkcallback; }

    void SetLoginData(const String& data) override;
    bool HasLogin() override { return !_loginId.IsEmpty() && !_loginSession.IsEmpty(); }
    String GetLoginName() override { return _loginId; }
    String GetLoginPassword() override { return _loginSession; }
    int GetLoginType() override { return _loginType; }
    void CleanLoginSession() override { SetLogin({}, {}, _loginType); }
    bool CheckNeedBindingAccount(int binding) override { return binding == 0 && _loginType == 2; }
    String GetGameLoginId() override { return _gameLoginId; }
    void SetGameLoginId(const String& gameLoginId) override { _gameLoginId = gameLoginId; }
    String GetPayUrl() override { return _payUrl; }
    void SetPayUrl(const String& payUrl) override { _payUrl = payUrl; }

    void DoSubmitGameInfo(const String& data) override;
    bool IsNeedShowLargePay() override { return true; }
    Answer BrowseAppsInfo2() override { return ""; }
    void OnProcessActive() override {}
    void OnProcessDeactive() override {}

protected:
    /// The receiver on the scene object "Main". Throws when either is missing.
    static Engine::Ref<SDKCallback> FindReceiver();

    /// Writes the screen to a new file in the writable directory and gives its path.
    static String CaptureScreenshot();

    SDKCallback& Receiver() const;
    void SetLogin(const String& id, const String& session, int type);

private:
    Engine::Ref<SDKCallback> _receiver;
    String _loginId;
    String _loginSession;
    int _loginType = -1;
    String _gameLoginId;
    String _payUrl;
};

} // namespace Zeph
