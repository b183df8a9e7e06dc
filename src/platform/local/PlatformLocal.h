#pragma once

#include "platform/PlatformBase.h"

namespace Zeph {

class LocalAccount;

/// The platform of desktop runs, which have no SDK: fixed answers, and a test account typed into a small panel.
class PlatformLocal final : public PlatformBase {
public:
    /// Chooses the main server among the settings: "hw", "online", "test", or else the development one.
    static inline String TestPlatformName;

    PlatformLocal() { PlatformBase::ResetSDKCallback(FindReceiver()); }
    ~PlatformLocal() override;

    void DoLogin() override;
    void SwitchAccount() override;
    void BindingAccount() override;
    void DoLogout() override { CleanLoginSession(); }
    void DoPay(const String& paySend) override;
    void DoGuestRegist() override;
    void DoPackageUpdate(const P_UpdateData& update, const Action<>& callback) override;
    void RequestProtectData(bool isSimpleCheck, const String& data) override;
    void OpenUrl(const String& url) override;
    void OpenUrlInApp(const String& url) override { OpenUrl(url); }
    void ShareScreenshots() override { CaptureScreenshot(); }
    int IsFunctionOpen(const String& func) override;
    Answer GetGameName(const String& lang) override;
    Answer GetDeviceIdfa() override;
    Answer GetMainServerUrl() override;
    Answer GetPriceInfo() override;
    Answer GetLanguageMap() override;

    // Fixed answers
    Answer GetPlatformName() override { return "local"; }
    String GetPlatformOSType() override { return "local"; }
    int GetOperationSystem() override { return 2; }
    bool IsLocal() override { return true; }
    bool IsOversea() override { return true; }
    Answer GetChannel() override { return "0"; }
    Answer GetAppCountry() override { return "cn"; }
    Answer GetLanguage() override { return "zh"; }
    P_LangConfig GetLangConfig() override { return {"zh_cn", 0}; }
    int GetTotalRamSize() override { return 1024; }
    Answer GetDeviceUUID() override { return "12345"; }
    Answer GetNotificationDeviceId() override { return "12345"; }
    Answer GetDeviceIMEI() override { return "imei12345"; }
    Answer GetPackageName() override { return "win32"; }
    Answer GetDeviceModelName() override { return "win32"; }
    int IsSimulator() override { return 1; }
    int GetNetState() override { return 1; }
    int GetLoadingAnimationType() override { return 1; }
    int NeedShowInviteFriend() override { return 1; }
    int NeedShowFlashScreen() override { return 1; }
    int IsTDLogOpen() override { return 1; }
    int GetRemoteFileSize(const String&) override { return 0; }
    int OpenUrlPost(const String&) override { return 0; }
    int GetLoadingAnimationEnableBack() override { return 0; }
    int GetDebugIgnoreError() override { return 0; }
    int NeedShowNaverCafe() override { return 0; }
    int NeedShowGerenXinxiTiaokuan() override { return 0; }
    bool IsCoverRelogin() override { return false; }
    bool IsNeedSdkExit() override { return false; }
    bool StartGameCenter() override { return false; }
    bool IsExitNeedRelogin() override { return false; }
    bool IsNeedShowUserCenter() override { return false; }
    bool IsNeedSubmitUinfo() override { return false; }
    bool IsNeedSubUinfoCreateRole() override { return false; }
    bool IsNeedPlatformExit() override { return false; }
    Answer GetClipText() override { return ""; }
    Answer GetDeviceModel() override { return ""; }
    Answer GetDevicePushId() override { return ""; }
    Answer GetDeviceId() override { return ""; }
    Answer GetTdid() override { return ""; }
    Answer GetDataEyeUid() override { return ""; }
    Answer GetPlayerArea() override { return ""; }
    Answer GetLogoType() override { return ""; }
    Answer IsFromGameCenter() override { return ""; }
    Answer CallNativeFunc(const String&, const String&) override { return ""; }
    Answer SendCommonFunc(const P_CommonSendData&) override { return ""; }

    // Without effect
    void CopyAssetBundleZip(const String&) override {}
    void DoSdkExit() override {}
    void GetOppoVipLevel() override {}
    void DoSubmitUserInfo(const String&) override {}
    void OpenNaverCafe(int) override {}
    void RequestExitGame() override {}
    void ShowUserCenter() override {}
    void ShareLocalPicture(const String&) override {}
    void ShareLinkUrl(const String&) override {}
    void InviteFriend() override {}
    void LikeClick() override {}
    void SetClipText(const String&) override {}
    void StartNewVersionUpdate(const String&, bool, const String&) override {}
    void OpenPlatformStoreUrl() override {}
    void RateApp(const String&) override {}
    void TrackPlayerLevelUp(int) override {}
    void LogThirdPay(const String&, int) override {}
    void ShowPrivacy(int) override {}
    void UploadEvent(const String&) override {}
    void UpdateTotalTime(int64_t, int64_t) override {}
    void OnGameLoadingEnd(int) override {}
    void OnGameLogout() override {}
    void GameInitSuccess() override {}
    void InitNaverCafe() override {}
    void CompleteGuide() override {}
    void PlatformLogEvent(const String&, const String&) override {}
    void AFLogEvent(const String&, const String&) override {}
    void SendCommonFuncWithCallback(const P_CommonSendData&) override {}
    void DoSubmitUserInfoCreateRole(const String&) {}

private:
    Engine::Ref<LocalAccount> _localAccount;
};

} // namespace Zeph
