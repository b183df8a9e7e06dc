#include "platform/Bindings.h"

#include "engine/reflect/Registry.h"
#include "platform/PlatformSdk.h"
#include "platform/SDKCallback.h"
#include "platform/local/LocalAccount.h"
#include "platform/reporting/BuglySDK.h"
#include "platform/reporting/TalkingData.h"
#include "platform/reporting/ZPDefaultExceptionHandle.h"
#include "ui/Bindings.h"

namespace Zeph {
namespace {

void RegisterRecords(Engine::Registry& registry)
{
    registry.Enum<PlatformType>("PlatformType")
        .Value("Local", PlatformType::Local)
        .Value("Android", PlatformType::Android)
        .Value("Ios", PlatformType::Ios);
    registry.Enum<CodeType>("CodeType")
        .Value("FAIL", CodeType::FAIL)
        .Value("SUCCESS", CodeType::SUCCESS)
        .Value("FINISH", CodeType::FINISH);
    registry.Enum<BindingType>("BindingType")
        .Value("CANCEL", BindingType::CANCEL)
        .Value("SUCCESS", BindingType::SUCCESS);
    registry.Enum<UpdateType>("UpdateType")
        .Value("NONE", UpdateType::NONE)
        .Value("HOT_UPDATE", UpdateType::HOT_UPDATE)
        .Value("PACKAGE_UPDATE", UpdateType::PACKAGE_UPDATE)
        .Value("Both", UpdateType::Both);

    registry.Record<P_SdkParamWithFunc>("P_SdkParamWithFunc")
        .Field("callback", &P_SdkParamWithFunc::callback)
        .Field("otherParams", &P_SdkParamWithFunc::otherParams);
    registry.Record<P_CommonSendData>("P_CommonSendData")
        .Field("func", &P_CommonSendData::func)
        .Field("param", &P_CommonSendData::param);
    registry.Record<P_CommonReceiveData>("P_CommonReceiveData")
        .Field("func", &P_CommonReceiveData::func)
        .Field("ret", &P_CommonReceiveData::ret);
    registry.Record<P_None>("P_None");
    registry.Record<P_int_>("P_int_").Field("d", &P_int_::d);
}

void RegisterOperations(Engine::Registry& registry)
{
    registry.Interface<IPlatform>("IPlatform")
        .Method("SetLoginData", &IPlatform::SetLoginData, {"data"})
        .Method("GetPlatformName", &IPlatform::GetPlatformName)
        .Method("GetOperationSystem", &IPlatform::GetOperationSystem)
        .Method("GetGameName", &IPlatform::GetGameName, {"lang"})
        .Method("IsLocal", &IPlatform::IsLocal)
        .Method("GetChannel", &IPlatform::GetChannel)
        .Method("GetPlatformOSType", &IPlatform::GetPlatformOSType)
        .Method("GetPackageName", &IPlatform::GetPackageName)
        .Method("GetAppCountry", &IPlatform::GetAppCountry)
        .Method("GetLoginType", &IPlatform::GetLoginType)
        .Method("GetLoginName", &IPlatform::GetLoginName)
        .Method("GetLoginPassword", &IPlatform::GetLoginPassword)
        .Method("GetGameLoginId", &IPlatform::GetGameLoginId)
        .Method("SetGameLoginId", &IPlatform::SetGameLoginId, {"gameLoginId"})
        .Method("GetPayUrl", &IPlatform::GetPayUrl)
        .Method("SetPayUrl", &IPlatform::SetPayUrl, {"payUrl"})
        .Method("HasLogin", &IPlatform::HasLogin)
        .Method("GetNotificationDeviceId", &IPlatform::GetNotificationDeviceId)
        .Method("GetDeviceIMEI", &IPlatform::GetDeviceIMEI)
        .Method("GetDeviceUUID", &IPlatform::GetDeviceUUID)
        .Method("GetDeviceIdfa", &IPlatform::GetDeviceIdfa)
        .Method("GetMainServerUrl", &IPlatform::GetMainServerUrl)
        .Method("DoLogin", &IPlatform::DoLogin)
        .Method("SwitchAccount", &IPlatform::SwitchAccount)
        .Method("GameInitSuccess", &IPlatform::GameInitSuccess)
        .Method("IsNeedSdkExit", &IPlatform::IsNeedSdkExit)
        .Method("DoSdkExit", &IPlatform::DoSdkExit)
        .Method("GetPriceInfo", &IPlatform::GetPriceInfo)
        .Method("GetOppoVipLevel", &IPlatform::GetOppoVipLevel)
        .Method("IsFromGameCenter", &IPlatform::IsFromGameCenter)
        .Method("StartGameCenter", &IPlatform::StartGameCenter)
        .Method("CleanLoginSession", &IPlatform::CleanLoginSession)
        .Method("IsNeedShowUserCenter", &IPlatform::IsNeedShowUserCenter)
        .Method("ShowUserCenter", &IPlatform::ShowUserCenter)
        .Method("ShareLinkUrl", &IPlatform::ShareLinkUrl, {"data"})
        .Method("InviteFriend", &IPlatform::InviteFriend)
        .Method("LikeClick", &IPlatform::LikeClick)
        .Method("DoSubmitGameInfo", &IPlatform::DoSubmitGameInfo, {"data"})
        .Method("IsFunctionOpen", &IPlatform::IsFunctionOpen, {"func"})
        .Method("RequestProtectData", &IPlatform::RequestProtectData, {"isSimpleCheck", "data"})
        .Method("CheckNeedBindingAccount", &IPlatform::CheckNeedBindingAccount, {"binding"})
        .Method("BindingAccount", &IPlatform::BindingAccount)
        .Method("DoGuestRegist", &IPlatform::DoGuestRegist)
        .Method("DoPay", &IPlatform::DoPay, {"paySend"})
        .Method("OpenUrl", &IPlatform::OpenUrl, {"url"})
        .Method("GetClipText", &IPlatform::GetClipText)
        .Method("SetClipText", &IPlatform::SetClipText, {"str"})
        .Method("OpenUrlInApp", &IPlatform::OpenUrlInApp, {"url"})
        .Method("RateApp", &IPlatform::RateApp, {"data"})
        .Method("TrackPlayerLevelUp", &IPlatform::TrackPlayerLevelUp, {"level"})
        .Method("LogThirdPay", &IPlatform::LogThirdPay, {"channel", "payFee"})
        .Method("IsSimulator", &IPlatform::IsSimulator)
        .Method("GetTotalRamSize", &IPlatform::GetTotalRamSize)
        .Method("GetDeviceModelName", &IPlatform::GetDeviceModelName)
        .Method("GetTdid", &IPlatform::GetTdid)
        .Method("GetDataEyeUid", &IPlatform::GetDataEyeUid)
        .Method("GetPlayerArea", &IPlatform::GetPlayerArea)
        .Method("ShowPrivacy", &IPlatform::ShowPrivacy, {"type"})
        .Method("UploadEvent", &IPlatform::UploadEvent, {"eventName"})
        .Method("UpdateTotalTime", &IPlatform::UpdateTotalTime, {"svcTime", "time"})
        .Method("OpenNaverCafe", &IPlatform::OpenNaverCafe, {"uid"})
        .Method("GetLanguageMap", &IPlatform::GetLanguageMap)
        .Method("NeedShowInviteFriend", &IPlatform::NeedShowInviteFriend)
        .Method("GetDebugIgnoreError", &IPlatform::GetDebugIgnoreError)
        .Method("NeedShowNaverCafe", &IPlatform::NeedShowNaverCafe)
        .Method("NeedShowGerenXinxiTiaokuan", &IPlatform::NeedShowGerenXinxiTiaokuan)
        .Method("GetDeviceId", &IPlatform::GetDeviceId)
        .Method("GetLanguage", &IPlatform::GetLanguage)
        .Method("IsOversea", &IPlatform::IsOversea)
        .Method("SendCommonFunc", &IPlatform::SendCommonFunc, {"data"});

    registry.Static("PlatformSdk")
        .Method("GetInstance", &PlatformSdk::GetInstance)
        .Property("PlatformType", &PlatformSdk::GetPlatformType);
}

void RegisterReceiver(Engine::Registry& registry)
{
    registry.Component<SDKCallback>("SDKCallback")
        .Method("Clear", &SDKCallback::Clear)
        .Field("OnChannelAccountChange", &SDKCallback::OnChannelAccountChange)
        .Field("OnSdkAccountChange", &SDKCallback::OnSdkAccountChange)
        .Field("OnSdkAccountReload", &SDKCallback::OnSdkAccountReload)
        .Field("OnExitGame", &SDKCallback::OnExitGame)
        .Field("OnRequestExitGame", &SDKCallback::OnRequestExitGame)
        .Field("OnLoginCallback", &SDKCallback::OnLoginCallback)
        .Field("OnPayCallback", &SDKCallback::OnPayCallback)
        .Field("OnShareLinkCallback", &SDKCallback::OnShareLinkCallback)
        .Field("OnInviteCallback", &SDKCallback::OnInviteCallback)
        .Field("OnBindingCallback", &SDKCallback::OnBindingCallback)
        .Field("OnRequestProtectDataCallback", &SDKCallback::OnRequestProtectDataCallback)
        .Field("OnRateAppCallback", &SDKCallback::OnRateAppCallback)
        .Field("OnGetOppoVipLevelCallback", &SDKCallback::OnGetOppoVipLevelCallback)
        .Field("OnCommonCallback", &SDKCallback::OnCommonCallback)
        .Message("OnLogin", &SDKCallback::OnLogin)
        .Message("OnRelogin", &SDKCallback::OnRelogin)
        .Message("DoLogout", &SDKCallback::DoLogout)
        .Message("OnAccountChangeInGame", &SDKCallback::OnAccountChangeInGame)
        .Message("OnChannelAccountChangeInGame", &SDKCallback::OnChannelAccountChangeInGame)
        .Message("DoClearLoginInfo", &SDKCallback::DoClearLoginInfo)
        .Message("OnPay", &SDKCallback::OnPay)
        .Message("OnShareLink", &SDKCallback::OnShareLink)
        .Message("OnInvite", &SDKCallback::OnInvite)
        .Message("DoExitGame", &SDKCallback::DoExitGame)
        .Message("RequestExitGame", &SDKCallback::RequestExitGame)
        .Message("OnShareScreenshots", &SDKCallback::OnShareScreenshots)
        .Message("OnNewVersionUpdate", &SDKCallback::OnNewVersionUpdate)
        .Message("OnRateApp", &SDKCallback::OnRateApp)
        .Message("OnClipText", &SDKCallback::OnClipText)
        .Message("OnCommonReceive", &SDKCallback::OnCommonReceive)
        .Message("OnBindingAccount", &SDKCallback::OnBindingAccount)
        .Message("OnRequestProtectData", &SDKCallback::OnRequestProtectData)
        .Message("OnGetOppoVipLevel", &SDKCallback::OnGetOppoVipLevel);
}

} // namespace

void RegisterPlatformBindings(Engine::Registry& registry)
{
    registry.Include(RegisterUiBindings);
    RegisterRecords(registry);
    RegisterOperations(registry);
    RegisterReceiver(registry);

    registry.Component<LocalAccount>("LocalAccount")
        .Saved("AccountField", &LocalAccount::AccountField)
        .Saved("PasswordField", &LocalAccount::PasswordField)
        .Saved("MobileNumberField", &LocalAccount::MobileNumberField)
        .Saved("_btnLogin", &LocalAccount::_btnLogin)
        .Saved("_btnCancel", &LocalAccount::_btnCancel)
        .Saved("_btnClose", &LocalAccount::_btnClose);

    registry.Static("TalkingData")
        .Method("SetLevel", &TalkingData::SetLevel, {"level"})
        .Method("SetAccount", &TalkingData::SetAccount, {"accountId"})
        .Method("SetGameServer", &TalkingData::SetGameServer, {"gameServer"});

    registry.Static("BuglySDK").Method("SetUid", &BuglySDK::SetUid, {"uid"});

    registry.Static("ZPDefaultExceptionHandle")
        .Method(
            "Init", &ZPDefaultExceptionHandle::Init, {"handler", "platform", "getServerInfo", "getVersion", "getUid"})
        .Method("Clear", &ZPDefaultExceptionHandle::Clear)
        .Method("SetIgnoreError", &ZPDefaultExceptionHandle::SetIgnoreError, {"ignoreError"})
        .Field("LastMessage", &ZPDefaultExceptionHandle::LastMessage);
}

} // namespace Zeph
