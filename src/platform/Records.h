#pragma once

#include "base/String.h"

#include <optional>

// What is exchanged with the native side. The fields are spelled as the keys of their JSON, in which a text that was
// never set is null. Reading throws a format error.

namespace Zeph {

/// Script code depends on the spelling.
namespace PlatfomConfig {
/// The scene object that the native side sends its answers to.
constexpr const char* ReceiverName = "Main";
} // namespace PlatfomConfig

/// The keys of the native question "getGameConfig".
namespace SDKConfigKey {
constexpr const char* Oversea = "Oversea";
constexpr const char* NeedSdkExit = "NeedSdkExit";
constexpr const char* CoverRelogin = "CoverRelogin";
constexpr const char* LogoType = "LogoType";
} // namespace SDKConfigKey

/// The "code" of an answer.
enum class CodeType { FAIL, SUCCESS, FINISH };
enum class BindingType { CANCEL, SUCCESS };

/// The envelope of a call that is answered later; `callback` is "object:message".
struct P_SdkParamWithFunc {
    std::optional<String> callback;
    std::optional<String> otherParams;

    String ToJson() const;
};

struct P_CommonSendData {
    std::optional<String> func;
    std::optional<String> param;

    String ToJson() const;
};

struct P_CommonReceiveData {
    std::optional<String> func;
    std::optional<String> ret;

    static P_CommonReceiveData FromJson(const String& text);
};

struct P_LangConfig {
    std::optional<String> DefaultLang;
    int LangMode = 0;

    static P_LangConfig FromJson(const String& text);
};

struct P_PlatformLogEvent {
    String eventName;
    String extra;

    String ToJson() const;
};

struct P_UpdateParams {
    String url;
    int mode = 0;
    int force = 0;

    String ToJson() const;
};

/// Parameter records for script code's own calls.
struct P_None {};
struct P_int_ {
    int d = 0;
};

} // namespace Zeph
