/*
 * Sends the platform's calls through the one C function that the iOS app supplies, with each
 * argument as UTF-8 text.
 */
#include "platform/native/PlatformIos.h"

#include "base/Format.h"
#include "engine/host/Preferences.h"
#include "platform/native/Shell.h"

#pragma weak ZephNativeBridge

namespace Zeph {

IPlatform::Answer PlatformIos::NativeBridge(const String& funcName, const String& param)
{
    // The weak symbol's address is null when the app defines no bridge; the program still links
    // and calls get an empty answer.
    if (&ZephNativeBridge == nullptr)
        return "";
    const std::string function = funcName.ToUtf8();
    const std::string parameter = param.ToUtf8();
    const char* answer = ZephNativeBridge(function.c_str(), parameter.c_str());
    // A null answer stays distinct from an empty one.
    return answer ? Answer(answer) : std::nullopt;
}

void PlatformIos::DoLogout()
{
    SetLogin({}, {}, -1);
    NativePlatform::DoLogout();
}

IPlatform::Answer PlatformIos::Call(const String& function)
{
    return NativeBridge(function, {});
}

IPlatform::Answer PlatformIos::Call(const String& function, const String& argument)
{
    return NativeBridge(function, argument);
}

IPlatform::Answer PlatformIos::Call(const String& function, int argument)
{
    // The number 7 travels as the text "7".
    return NativeBridge(function, ToString(argument));
}

String PlatformIos::ServerListStatus()
{
    return ToString(Engine::Preferences::GetInt("SERVER_LIST_STATUS"));
}

} // namespace Zeph
