/*
 * Implements the shared operations that take more than a plain forwarding call. Some ask a feature
 * switch first, some pack their arguments into JSON, and Request adds the address for the answer.
 * They reach native code through the virtual Call of the Android or iOS class.
 */
#include "platform/native/NativePlatform.h"

#include "base/Json.h"
#include "base/Parse.h"

namespace Zeph {

void NativePlatform::DoLogout()
{
    CleanLoginSession();
    Call("PlatformLogout");
}

void NativePlatform::ShowUserCenter()
{
    if (IsNeedShowUserCenter())
        Call("PlatformShowUserCenter");
}

void NativePlatform::UploadEvent(const String& eventName)
{
    if (IsOn("logGuideEnable"))
        Call("logGuideEvent", eventName);
}

void NativePlatform::DoPackageUpdate(const P_UpdateData& update, const Action<>&)
{
    const UpdateInfo& info = update.data;
    Call("doPackageUpdate", P_UpdateParams{info.url, static_cast<int>(info.mode), info.force}.ToJson());
}

void NativePlatform::LogThirdPay(const String& channel, int payFee)
{
    // A positional array: channel "abc" and fee 600 become ["abc",600].
    Call("logThirdPay", ToJsonText(Json::array({channel, payFee})));
}

void NativePlatform::UpdateTotalTime(int64_t svcTime, int64_t time)
{
    Call("RefreshTotalTime", ToJsonText(Json::array({svcTime, time})));
}

void NativePlatform::Request(const String& function, const String& answerMessage, const String& otherParams)
{
    // The native side gets the address as receiver and message in one text, such as "Main:OnPay".
    Call(function, P_SdkParamWithFunc{PlatfomConfig::ReceiverName + (":" + answerMessage), otherParams}.ToJson());
}

void NativePlatform::AskProtectData(bool isSimpleCheck, const String& otherParams)
{
    Request(isSimpleCheck ? "GetRealNameDataTotalPay" : "PlatformRealNameData", "OnRequestProtectData", otherParams);
}

void NativePlatform::SendUnlessEmpty(const String& function, const String& argument)
{
    if (!argument.IsEmpty())
        Call(function, argument);
}

int NativePlatform::Number(const Answer& answer)
{
    // A null answer gives 0 as well.
    return answer ? TryParseInt(*answer).value_or(0) : 0;
}

bool NativePlatform::Flag(const String& function)
{
    // Just a positive answer is remembered; after a 0 the function is asked again next time.
    if (!_raisedFlags.contains(function) && Number(Call(function)) > 0)
        _raisedFlags.insert(function);
    return _raisedFlags.contains(function);
}

} // namespace Zeph
