/*
 * Completes NativePlatform for Android by sending each Call overload to a static method of one
 * Java class. The inline operations choose the Java method and, for those answered later, the
 * message that brings the answer. An Error from Java passes through to the caller.
 */
#pragma once

#include "platform/native/JavaClass.h"
#include "platform/native/NativePlatform.h"

namespace Zeph {

/// The platform of Android builds. Its functions are the static methods of the app's class com.zephworks.MyPlatform.
class PlatformAndroid final : public NativePlatform {
public:
    /// Also has input fields measure the keyboard through Java.
    PlatformAndroid();

    int GetOperationSystem() override { return 1; }
    String GetPlatformOSType() override { return "android"; }
    Answer GetTdid() override { return ""; }
    Answer GetPackageName() override { return Call("getPackageName"); }
    Answer GetDeviceIdfa() override { return Call("getDeviceAAID"); }
    Answer GetDeviceModelName() override { return Call("getSystemModel"); }
    // Expects no later answer, so it uses Call rather than Request.
    void RateApp(const String& data) override { Call("rateApp2", data); }
    void ShowPrivacy(int type) override { Call("showPrivacy", type); }
    Answer IsFromGameCenter() override { return IsOn("isFromGameCenter") ? Call("isFromGameCenter") : ""; }
    // Login, account switch and binding all answer with OnLogin, so the receiver handles them
    // alike.
    void DoLogin() override { Request("PlatformLogin", "OnLogin"); }
    void SwitchAccount() override { Request("PlatformSwitchAccount", "OnLogin"); }
    void BindingAccount() override { Request("bindingAccount", "OnLogin"); }
    // The caller's extra parameters are not passed on; the native side gets empty ones.
    void RequestProtectData(bool isSimpleCheck, const String&) override { AskProtectData(isSimpleCheck, {}); }
    void SetClipText(const String& str) override { SendUnlessEmpty("writeClipBoardString", str); }
    bool StartGameCenter() override;
    void GetOppoVipLevel() override;
    void CopyAssetBundleZip(const String& path) override;

private:
    Answer Call(const String& function) override;
    Answer Call(const String& function, const String& argument) override;
    Answer Call(const String& function, int argument) override;

    // Its constructor throws if ZephAttachJava has not run or the app lacks the class, and then no
    // PlatformAndroid comes into being.
    JavaClass _class{"com.zephworks.MyPlatform"};
};

} // namespace Zeph
