/*
 * Carries the platform's calls to the app's Java class and implements the operations that only
 * Android has.
 */
#include "platform/native/PlatformAndroid.h"

#include "platform/SDKCallback.h"
#include "ui/fields/TouchKeyboardInputField.h"

namespace Zeph {

PlatformAndroid::PlatformAndroid()
{
    // The member _class is built before this body runs, so Java has to be attached before a
    // PlatformAndroid is made.
    TouchKeyboardInputField::MeasureVisibleHeight = AndroidVisibleHeight;
}

bool PlatformAndroid::StartGameCenter()
{
    if (!IsOn("startGameCenter"))
        return false;
    Call("startGameCenter");
    DoSdkExit();
    return true;
}

// The receiver gets its message either way: without the feature it comes at once, inside this
// call, with an empty value.
void PlatformAndroid::GetOppoVipLevel()
{
    if (IsOn("getOppoVipLevel"))
        Request("getOppoVipLevel", "OnGetOppoVipLevel");
    else
        Receiver().OnGetOppoVipLevel({});
}

void PlatformAndroid::CopyAssetBundleZip(const String& path)
{
    _class.CallVoid("copyAssetBundleZip", path);
}

IPlatform::Answer PlatformAndroid::Call(const String& function)
{
    return _class.Call(function);
}

IPlatform::Answer PlatformAndroid::Call(const String& function, const String& argument)
{
    return _class.Call(function, argument);
}

IPlatform::Answer PlatformAndroid::Call(const String& function, int argument)
{
    return _class.Call(function, argument);
}

} // namespace Zeph
