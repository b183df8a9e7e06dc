#pragma once

#include "base/Delegate.h"
#include "engine/object/Ref.h"
#include "platform/Records.h"
#include "platform/UpdateInfo.h"

namespace Zeph {

class SDKCallback;

/// What the app's native layer offers: login, payment, sharing, analytics, device data and feature switches. Answers
/// that come later arrive as the named messages of `SDKCallback`. Main thread only.
class IPlatform {
public:
    /// A native function may answer with no text at all.
    using Answer = std::optional<String>;

    virtual ~IPlatform() = default;

    /// Runs the native function of that name.
    virtual Answer CallNativeFunc(const String& funcName, const String& paramStr) = 0;
    virtual void ResetSDKCallback(const Engine::Ref<SDKCallback>& sdkcallback) = 0;
    /// Stores a login answer. One that cannot be read throws, and changes nothing.
    virtual void SetLoginData(const String& data) = 0;
    virtual Answer GetPlatformName() = 0;
    /// 0 on iOS, 1 on Android, 2 on the local platform.
    virtual int GetOperationSystem() = 0;
    virtual Answer GetGameName(const String& lang) = 0;
    virtual bool IsLocal() = 0;
    virtual Answer GetChannel() = 0;
    virtual String GetPlatformOSType() = 0;
    virtual Answer GetPackageName() = 0;
    virtual Answer GetAppCountry() = 0;
    /// -1 for no account, 1 for a local one, 2 for one that should be bound.
    virtual int GetLoginType() = 0;
    /// The login id.
    virtual String GetLoginName() = 0;
    /// The login session.
    virtual String GetLoginPassword() = 0;
    virtual String GetGameLoginId() = 0;
    virtual void SetGameLoginId(const String& gameLoginId) = 0;
    virtual String GetPayUrl() = 0;
    virtual void SetPayUrl(const String& payUrl) = 0;
    virtual bool HasLogin() = 0;
    virtual Answer GetNotificationDeviceId() = 0;
    virtual Answer GetDeviceIMEI() = 0;
    virtual Answer GetDeviceUUID() = 0;
    virtual Answer GetDeviceIdfa() = 0;
    virtual Answer GetMainServerUrl() = 0;
    virtual P_LangConfig GetLangConfig() = 0;
    /// This and the next are answered through `OnLogin`.
    virtual void DoLogin() = 0;
    virtual void SwitchAccount() = 0;
    /// Only the local platform calls back; the others leave the update to the native side.
    virtual void DoPackageUpdate(const P_UpdateData& update, const Action<>& callback) = 0;
    virtual void GameInitSuccess() = 0;
    virtual bool IsNeedSdkExit() = 0;
    /// Answered through `DoExitGame`.
    virtual void DoSdkExit() = 0;
    /// JSON.
    virtual Answer GetPriceInfo() = 0;
    virtual void OnProcessActive() = 0;
    virtual void OnProcessDeactive() = 0;
    virtual void GetOppoVipLevel() = 0;
    virtual Answer IsFromGameCenter() = 0;
    /// Opens the game center and starts the exit, if the SDK has one.
    virtual bool StartGameCenter() = 0;
    virtual void CleanLoginSession() = 0;
    virtual bool IsExitNeedRelogin() = 0;
    virtual bool IsNeedShowUserCenter() = 0;
    virtual bool IsNeedSubmitUinfo() = 0;
    virtual bool IsNeedSubUinfoCreateRole() = 0;
    virtual bool IsNeedPlatformExit() = 0;
    virtual bool IsNeedShowLargePay() = 0;
    virtual void ShowUserCenter() = 0;
    /// Answered through `OnShareLink`.
    virtual void ShareLinkUrl(const String& data) = 0;
    /// Answered through `OnInvite`.
    virtual void InviteFriend() = 0;
    virtual void LikeClick() = 0;
    /// Submits JSON with the integers "type" and, unless that is 0, "ulevel", which goes to analytics.
    virtual void DoSubmitGameInfo(const String& data) = 0;
    /// 1 for a feature that is switched on.
    virtual int IsFunctionOpen(const String& func) = 0;
    /// Answered through `OnRequestProtectData`.
    virtual void RequestProtectData(bool isSimpleCheck, const String& data) = 0;
    virtual void DoLogout() = 0;
    virtual bool CheckNeedBindingAccount(int binding) = 0;
    /// Answered through `OnLogin` on Android and `OnBindingAccount` elsewhere.
    virtual void BindingAccount() = 0;
    virtual void DoGuestRegist() = 0;
    /// Answered through `OnPay`.
    virtual void DoPay(const String& paySend) = 0;
    virtual int GetNetState() = 0;
    virtual int GetRemoteFileSize(const String& url) = 0;
    virtual void OpenUrl(const String& url) = 0;
    virtual int OpenUrlPost(const String& data) = 0;
    virtual Answer GetClipText() = 0;
    virtual void SetClipText(const String& str) = 0;
    /// The arguments are not passed on. Answered through `OnNewVersionUpdate`.
    virtual void StartNewVersionUpdate(const String& url, bool force, const String& desc) = 0;
    virtual void OpenUrlInApp(const String& url) = 0;
    virtual void OpenPlatformStoreUrl() = 0;
    virtual void RateApp(const String& data) = 0;
    virtual void TrackPlayerLevelUp(int level) = 0;
    virtual void LogThirdPay(const String& channel, int payFee) = 0;
    virtual int IsSimulator() = 0;
    virtual int GetTotalRamSize() = 0;
    virtual Answer GetDeviceModelName() = 0;
    virtual Answer BrowseAppsInfo2() = 0;
    virtual Answer GetTdid() = 0;
    virtual Answer GetDataEyeUid() = 0;
    virtual Answer GetPlayerArea() = 0;
    virtual void ShowPrivacy(int type) = 0;
    virtual void UploadEvent(const String& eventName) = 0;
    virtual void UpdateTotalTime(int64_t svcTime, int64_t time) = 0;
    virtual void CopyAssetBundleZip(const String& path) = 0;
    /// Answered through `OnShareScreenshots`, as is `ShareLocalPicture`.
    virtual void ShareScreenshots() = 0;
    virtual void OpenNaverCafe(int uid) = 0;
    virtual void OnGameLogout() = 0;
    virtual void RequestExitGame() = 0;
    virtual void DoSubmitUserInfo(const String& data) = 0;
    virtual void ShareLocalPicture(const String& path) = 0;
    virtual int GetLoadingAnimationType() = 0;
    virtual int GetLoadingAnimationEnableBack() = 0;
    /// JSON.
    virtual Answer GetLanguageMap() = 0;
    virtual int NeedShowInviteFriend() = 0;
    virtual int NeedShowFlashScreen() = 0;
    virtual int GetDebugIgnoreError() = 0;
    virtual void OnGameLoadingEnd(int uid) = 0;
    virtual int NeedShowNaverCafe() = 0;
    virtual int NeedShowGerenXinxiTiaokuan() = 0;
    virtual int IsTDLogOpen() = 0;
    virtual void InitNaverCafe() = 0;
    virtual Answer GetDeviceModel() = 0;
    virtual Answer GetDevicePushId() = 0;
    virtual Answer GetDeviceId() = 0;
    virtual void CompleteGuide() = 0;
    virtual Answer GetLanguage() = 0;
    virtual void PlatformLogEvent(const String& eventName, const String& extra) = 0;
    virtual void AFLogEvent(const String& eventName, const String& extra) = 0;
    virtual Answer GetLogoType() = 0;
    virtual bool IsCoverRelogin() = 0;
    virtual bool IsOversea() = 0;
    virtual Answer SendCommonFunc(const P_CommonSendData& data) = 0;
    /// Answered through `OnCommonReceive`.
    virtual void SendCommonFuncWithCallback(const P_CommonSendData& data) = 0;
};

} // namespace Zeph
