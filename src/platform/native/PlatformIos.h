/*
 * Completes NativePlatform for iOS, where the three Call overloads end in the static NativeBridge.
 * A call without an argument sends an empty one, and a number goes as text. Operations that exist
 * just on Android do nothing here or give a negative answer.
 */
#pragma once

#include "platform/native/NativePlatform.h"

namespace Zeph {

/// The platform of iOS builds. Every function goes through the app's ZephNativeBridge (see Shell.h).
class PlatformIos final : public NativePlatform {
public:
    PlatformIos() { PlatformBase::ResetSDKCallback(FindReceiver()); }

    /// Answers "" when the app supplies no bridge.
    static Answer NativeBridge(const String& funcName, const String& param);

    int GetOperationSystem() override { return 0; }
    String GetPlatformOSType() override { return "ios"; }
    Answer GetTdid() override { return Call("getTdid"); }
    Answer GetPackageName() override { return Call("getBundleIdentifier"); }
    Answer GetDeviceIdfa() override { return Call("getDeviceIdfa"); }
    Answer GetDeviceModelName() override { return Call("deviceModelName"); }
    // The login, switch and binding requests each carry the server list status as their extra
    // parameter.
    void DoLogin() override { Request("PlatformLogin", "OnLogin", ServerListStatus()); }
    void SwitchAccount() override { Request("PlatformSwitchAccount", "OnLogin", ServerListStatus()); }
    // Answers with its own message, whereas Android's binding answers with OnLogin.
    void BindingAccount() override { Request("bindingAccount", "OnBindingAccount", ServerListStatus()); }
    // The rating is answered later with OnRateApp; Android's version has no such message.
    void RateApp(const String& data) override { Request("rateApp2", "OnRateApp", data); }
    void RequestProtectData(bool isSimpleCheck, const String& data) override { AskProtectData(isSimpleCheck, data); }
    void SetClipText(const String& str) override { SendUnlessEmpty("setClipBoardString", str); }
    void DoLogout() override;

    // Android only
    Answer IsFromGameCenter() override { return ""; }
    bool StartGameCenter() override { return false; }
    // No OnGetOppoVipLevel message follows.
    void GetOppoVipLevel() override {}
    void ShowPrivacy(int) override {}
    void CopyAssetBundleZip(const String&) override {}

private:
    Answer Call(const String& function) override;
    Answer Call(const String& function, const String& argument) override;
    Answer Call(const String& function, int argument) override;

    // Read from the preferences at each request, so a changed value goes out with the next one.
    static String ServerListStatus();
};

} // namespace Zeph
