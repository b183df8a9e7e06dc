#include "platform/local/PlatformLocal.h"

#include "base/Json.h"
#include "base/Settings.h"
#include "engine/host/Preferences.h"
#include "engine/host/System.h"
#include "i18n/Lang.h"
#include "platform/SDKCallback.h"
#include "platform/local/LocalAccount.h"
#include "resources/ZPResources.h"
#include "ui/dialogs/Alert.h"
#include "ui/toasts/MessageManager.h"

namespace Zeph {

using namespace Engine;
namespace Lang = I18n::Lang;

namespace {

constexpr int LocalLoginType = 1;

String LoginAnswer(const String& id, const String& session, int type)
{
    return ToJsonText({{"code", CodeType::SUCCESS}, {"login_id", id}, {"login_session", session},
        {"login_channel", "local"}, {"login_type", type}});
}

} // namespace

PlatformLocal::~PlatformLocal()
{
    // The panel's callback points here.
    if (_localAccount) {
        _localAccount->OnClose = nullptr;
        Destroy(_localAccount->GetSceneObject());
    }
}

void PlatformLocal::DoLogin()
{
    const String name = Preferences::GetString(LocalAccount::LoginName);
    const String password = LocalAccount::SavedPassword();
    if (name.IsEmpty() || password.IsEmpty()) {
        MessageManager::Show(Lang::Get("请输入用户名和密码"));
        SwitchAccount();
        return;
    }
    Receiver().OnLogin(LoginAnswer(name, password, LocalLoginType));
}

void PlatformLocal::SwitchAccount()
{
    if (!_localAccount)
        _localAccount = ZPResources::LoadInstance("pfb_LocalAccount")->GetComponent<LocalAccount>();
    _localAccount->OnClose = [this](const String& name, const String& password) {
        SetLogin(name, password, LocalLoginType);
        Receiver().OnLogin(LoginAnswer(name, password, LocalLoginType));
    };
    _localAccount->GetSceneObject()->SetActive(true);
}

void PlatformLocal::BindingAccount()
{
    Receiver().OnBindingAccount(LoginAnswer({}, {}, -1));
}

void PlatformLocal::DoPay(const String&)
{
    MessageManager::Show(Lang::Get("local 类型的服务器无法支付"));
}

void PlatformLocal::DoGuestRegist()
{
    MessageManager::Show(Lang::Get("local 类型的服务器不支持账号绑定"));
}

void PlatformLocal::DoPackageUpdate(const P_UpdateData& update, const Action<>& callback)
{
    Alert::Ok(Lang::Get("发现最新版本:{0}, 请前往下载最新版本的安装包({1})", {update.data.ver, update.data.url}))
        ->SetCallback(callback);
}

void PlatformLocal::RequestProtectData(bool, const String&)
{
    Receiver().OnRequestProtectData(R"({"can_ol_time":60,"age":0,"ts":1584770727,"verified":0,"ol_time":0,)"
                                    R"("total_pay":0,"prevent_addiction":0})");
}

void PlatformLocal::OpenUrl(const String& url)
{
    System::OpenUrl(url);
}

int PlatformLocal::IsFunctionOpen(const String& func)
{
    if (func == "zeph_flash" || func == "chargeDiscount" || func == "protect")
        return 1;
    return func == "rateApp" ? 0 : -1;
}

IPlatform::Answer PlatformLocal::GetGameName(const String&)
{
    return Lang::Get(Settings::Get("gameTitle"));
}

IPlatform::Answer PlatformLocal::GetDeviceIdfa()
{
    const String id = System::DeviceUniqueIdentifier();
    return id.Substring(std::max(id.Length() - 10, 0));
}

IPlatform::Answer PlatformLocal::GetMainServerUrl()
{
    const bool named = TestPlatformName == "hw" || TestPlatformName == "online" || TestPlatformName == "test";
    return Settings::Get("servers." + (named ? TestPlatformName : "development"));
}

IPlatform::Answer PlatformLocal::GetPriceInfo()
{
    return R"({"price":[[30,2,300],[500,1,5000],[300,1,3000],[100,1,1000],[50,1,500],[10,1,100]],"tag":"￥{0}",)"
           R"("gift":{"type":1,"price":[)"
           "[42,101,420,180],[60,102,600,120],[180,103,1800,400],[180,104,1800,400],[240,105,2400,600],"
           "[240,106,2400,600],[60,107,600,300],[180,108,1800,800],[6,201,60,1500],[30,202,300,1280],"
           "[150,203,1500,4000],[150,204,1500,4000],[200,205,2000,6000],[200,206,2000,6000],[30,207,300,2000],"
           "[100,208,1000,8000],[6,209,60,1200],[6,210,60,1200],[6,211,60,1200],[30,212,300,1800],"
           "[30,213,300,1800],[30,214,300,3000],[30,215,300,750],[6,216,60,2070],[30,217,300,2100],"
           "[100,218,1000,4000],[30,219,300,1500],[6,220,60,360],[100,221,1000,3000],[150,222,1500,5000],"
           "[150,223,1500,5000],[150,224,1500,5000],[150,225,1500,5000],[200,226,2000,8000]"
           R"(]},"ratio":0.01})";
}

IPlatform::Answer PlatformLocal::GetLanguageMap()
{
    return R"([["zh_cn","简体中文","选择语言","确定"],["ja_jp","日本語","選択言語","確認"],)"
           R"(["ko_kr","한글","언어 선택","확정"],["zh_tw","繁體中文-台灣","選擇語言","確定"]])";
}

} // namespace Zeph
