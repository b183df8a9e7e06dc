/*
 * Maps the platform interface onto named native functions, leaving it to the derived class how
 * Call carries them over. Operations answered later go through Request, which sends along the
 * message that will bring the answer. The others wait for Call's text and return it, read it as a
 * number or a yes or no, or drop it. Yes or no is decided in three ways: IsOn wants the number 1,
 * IsConfigured the text "1", and Flag a number above 0, which it then remembers. The function
 * names must match the app's native code exactly.
 */
#pragma once

#include "base/StringMap.h"
#include "platform/PlatformBase.h"

namespace Zeph {

/// What Android and iOS share, which is all but the transport and a few operations. Nothing is caught: a failure of the
/// transport or of the JSON reader reaches the caller.
class NativePlatform : public PlatformBase {
public:
    bool IsLocal() override { return false; }
    int IsSimulator() override { return 0; }

    // Answered later
    void DoPay(const String& paySend) override { Request("PlatformPay", "OnPay", paySend); }
    // Starts the same native function as RequestExitGame. Just the message that brings the answer
    // differs, so the receiver can tell the two apart.
    void DoSdkExit() override { Request("PlatformDoSdkExit", "DoExitGame"); }
    void RequestExitGame() override { Request("PlatformDoSdkExit", "RequestExitGame"); }
    void ShareLinkUrl(const String& data) override { Request("PlatformShareLink", "OnShareLink", data); }
    void InviteFriend() override { Request("PlatformInviteFriend", "OnInvite"); }
    void ShareLocalPicture(const String& path) override
    {
        Request("PlatformShareScreenshots", "OnShareScreenshots", path);
    }
    // The captured picture's path then takes the same way as a local picture, so the answer is
    // OnShareScreenshots for both.
    void ShareScreenshots() override { ShareLocalPicture(CaptureScreenshot()); }
    void StartNewVersionUpdate(const String&, bool, const String&) override
    {
        // None of the three arguments is passed on; the native side gets just the address for its
        // answer.
        Request("callUpdate", "OnNewVersionUpdate");
    }
    void SendCommonFuncWithCallback(const P_CommonSendData& data) override
    {
        // SendCommonFunc uses the same native function but sends the bare JSON and returns the
        // answer at once. Here the JSON is wrapped by Request, and the answer comes later as
        // OnCommonReceive.
        Request("PlatformCommon", "OnCommonReceive", data.ToJson());
    }

    // Texts
    Answer CallNativeFunc(const String& funcName, const String& paramStr) override { return Call(funcName, paramStr); }
    Answer GetPlatformName() override { return Call("PlatformGetName"); }
    Answer GetChannel() override { return Call("PlatformGetChannel"); }
    Answer GetGameName(const String& lang) override { return Call("GetGameName2", lang); }
    Answer GetAppCountry() override { return Call("getAppCountry"); }
    Answer GetNotificationDeviceId() override { return Call("getNotificationDeviceId"); }
    Answer GetDeviceIMEI() override { return Call("getDeviceIMEI"); }
    Answer GetDeviceUUID() override { return Call("getDeviceUUID"); }
    Answer GetMainServerUrl() override { return Call("getMainServerUrl"); }
    Answer GetPriceInfo() override { return Call("getPriceInfo"); }
    Answer GetClipText() override { return Call("getClipBoardString"); }
    Answer GetPlayerArea() override { return Call("getPlayerArea"); }
    Answer GetLanguageMap() override { return Call("getLanguageMap"); }
    Answer GetDeviceModel() override { return Call("getDeviceModel"); }
    Answer GetDevicePushId() override { return Call("getDevicePushId"); }
    Answer GetDeviceId() override { return Call("getDeviceId"); }
    Answer GetLanguage() override { return Call("getLanguage"); }
    // Reads the same native configuration as IsConfigured but returns the text itself instead of
    // comparing it with "1".
    Answer GetLogoType() override { return Call("getGameConfig", SDKConfigKey::LogoType); }
    Answer SendCommonFunc(const P_CommonSendData& data) override { return Call("PlatformCommon", data.ToJson()); }
    // With the feature off, the native function is not called and the answer is an empty text, not
    // null.
    Answer GetDataEyeUid() override { return IsOn("dataEye") ? Call("getDataEyeUid") : ""; }
    // A null answer is parsed as an empty text. The configuration is fetched and parsed anew at
    // each call.
    P_LangConfig GetLangConfig() override { return P_LangConfig::FromJson(Call("getSDKConfig").value_or("")); }

    // Numbers
    int IsFunctionOpen(const String& func) override { return Number(Call("isFunctionOpen", func)); }
    // Number turns a null or unreadable answer into 0, so callers of this group can't tell it from
    // a real 0.
    int GetNetState() override { return Number(Call("getNetState")); }
    int GetRemoteFileSize(const String& url) override { return Number(Call("getRemoteFileSize", url)); }
    int OpenUrlPost(const String& data) override { return Number(Call("openUrlPost", data)); }
    int GetTotalRamSize() override { return Number(Call("getTotalRam")); }
    int GetLoadingAnimationType() override { return Number(Call("getLoadingAnimationType")); }
    int GetLoadingAnimationEnableBack() override { return Number(Call("getLoadingAnimationEnableBack")); }
    int NeedShowInviteFriend() override { return Number(Call("needShowInviteFriend")); }
    int NeedShowFlashScreen() override { return Number(Call("needShowFlashScreen")); }
    int GetDebugIgnoreError() override { return Number(Call("getDebugIgnoreError")); }
    int NeedShowNaverCafe() override { return Number(Call("needShowNaverCafe")); }
    int NeedShowGerenXinxiTiaokuan() override { return Number(Call("needShowGerenXinxiTiaokuan")); }
    int IsTDLogOpen() override { return Number(Call("isTDLogOpen")); }

    // Yes or no
    bool IsNeedSdkExit() override { return IsConfigured(SDKConfigKey::NeedSdkExit); }
    bool IsCoverRelogin() override { return IsConfigured(SDKConfigKey::CoverRelogin); }
    bool IsOversea() override { return IsConfigured(SDKConfigKey::Oversea); }
    // From here on a yes is final for the life of this object, while a no is asked again. An
    // answer of 2 counts as yes.
    bool IsExitNeedRelogin() override { return Flag("PlatformIsNeedExitReLogin"); }
    bool IsNeedShowUserCenter() override { return Flag("PlatformIsNeedShowUserCenter"); }
    bool IsNeedSubmitUinfo() override { return Flag("PlatformIsNeedSubmitUinfo"); }
    bool IsNeedSubUinfoCreateRole() override { return Flag("PlatformIsNeedSubUinfoCreateRole"); }
    bool IsNeedPlatformExit() override { return Flag("PlatformIsNeedPlatformExit"); }

    // No answer
    void GameInitSuccess() override { Call("gameInitSuccess"); }
    void LikeClick() override { Call("PlatformLikeClick"); }
    void DoGuestRegist() override { Call("PlatformdoGuestRegist"); }
    void OpenPlatformStoreUrl() override { Call("openPlatformStoreUrl"); }
    void OnGameLogout() override { Call("onGameLogout"); }
    void InitNaverCafe() override { Call("PlatformInitNaverCafe"); }
    void CompleteGuide() override { Call("PlatformCompleteGuide"); }
    void DoSubmitUserInfo(const String& data) override { Call("PlatformSubmitUinfo", data); }
    void OpenUrl(const String& url) override { Call("openUrl", url); }
    void OpenUrlInApp(const String& url) override { Call("openUrlInApp", url); }
    // The int picks the third Call overload. Android then looks for a Java method that takes an
    // int, while iOS sends the number as decimal text.
    void OpenNaverCafe(int uid) override { Call("PlatformOpenNaverCafe", uid); }
    void TrackPlayerLevelUp(int level) override { Call("trackPlayerLevelUp", level); }
    void OnGameLoadingEnd(int uid) override { Call("onGameLoadingEnd", uid); }
    void PlatformLogEvent(const String& eventName, const String& extra) override
    {
        Call("PlatformLogEvent", P_PlatformLogEvent{eventName, extra}.ToJson());
    }
    void AFLogEvent(const String& eventName, const String& extra) override
    {
        // Same JSON layout as PlatformLogEvent; just the native function differs.
        Call("afLogEvent", P_PlatformLogEvent{eventName, extra}.ToJson());
    }
    void DoLogout() override;
    void ShowUserCenter() override;
    void UploadEvent(const String& eventName) override;
    void DoPackageUpdate(const P_UpdateData& update, const Action<>& callback) override;
    void LogThirdPay(const String& channel, int payFee) override;
    void UpdateTotalTime(int64_t svcTime, int64_t time) override;

protected:
    /// The transport: runs a native function and waits for its answer.
    virtual Answer Call(const String& function) = 0;
    // A separate overload for a reason: on Android the argument's type is part of the lookup, so a
    // method that takes a String is not found by a call without an argument or with an int.
    virtual Answer Call(const String& function, const String& argument) = 0;
    virtual Answer Call(const String& function, int argument) = 0;

    /// Starts a function that answers later, with the message `answerMessage` to "Main".
    void Request(const String& function, const String& answerMessage, const String& otherParams = {});

    // Both variants answer with OnRequestProtectData; isSimpleCheck just picks the native
    // function.
    void AskProtectData(bool isSimpleCheck, const String& otherParams);
    // An empty argument means no call at all, so SetClipText with an empty text leaves the
    // clipboard as it is.
    void SendUnlessEmpty(const String& function, const String& argument);
    // Asks the native side each time; nothing is cached.
    bool IsOn(const String& feature) { return IsFunctionOpen(feature) == 1; }

private:
    /// 0 for an answer that is no decimal integer.
    static int Number(const Answer& answer);

    // The comparison is exact: "1" is yes, while "true", "01" and a null answer are no.
    bool IsConfigured(const String& key) { return Call("getGameConfig", key) == String("1"); }

    /// Whether the function answers above 0. Once it has, it is not asked again.
    bool Flag(const String& function);

    // Names of the functions that have answered above 0. Nothing is ever removed.
    StringSet _raisedFlags;
};

} // namespace Zeph
