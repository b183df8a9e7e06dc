#include "platform/Records.h"

#include "base/Json.h"
#include "base/JsonRecord.h"

namespace Zeph {
namespace {

Json TextOrNull(const std::optional<String>& text)
{
    return text ? Json(*text) : Json();
}

} // namespace

String P_SdkParamWithFunc::ToJson() const
{
    return ToJsonText({{"callback", TextOrNull(callback)}, {"otherParams", TextOrNull(otherParams)}});
}

String P_CommonSendData::ToJson() const
{
    return ToJsonText({{"func", TextOrNull(func)}, {"param", TextOrNull(param)}});
}

P_CommonReceiveData P_CommonReceiveData::FromJson(const String& text)
{
    const JsonRecord record(ParseJson(text));
    return {record.OptionalText("func"), record.OptionalText("ret")};
}

P_LangConfig P_LangConfig::FromJson(const String& text)
{
    const JsonRecord record(ParseJson(text));
    return {record.OptionalText("DefaultLang"), record.OptionalInt("LangMode").value_or(0)};
}

String P_PlatformLogEvent::ToJson() const
{
    return ToJsonText({{"eventName", eventName}, {"extra", extra}});
}

String P_UpdateParams::ToJson() const
{
    return ToJsonText({{"url", url}, {"mode", mode}, {"force", force}});
}

} // namespace Zeph
