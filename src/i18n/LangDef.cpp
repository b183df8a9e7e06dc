/*
 * Sorts and shortens language codes by comparing their text exactly, so they must already be in
 * lower case.
 */
#include "i18n/LangDef.h"

namespace Zeph::I18n::LangDef {

bool IsChinese(const String& langCode)
{
    return langCode.StartsWith(u"zh");
}

bool IsSimpleChinese(const String& langCode)
{
    return langCode == u"zh" || langCode == u"zh_cn" || langCode == u"zh_sg";
}

String GetLangCodeWithoutRegion(const String& langCode)
{
    const int separator = langCode.IndexOf('_');
    return separator < 0 ? langCode : langCode.Substring(0, separator).Trim();
}

String ConvertChineseLangCode(const String& langCode)
{
    if (!IsChinese(langCode))
        return langCode;
    // Any Chinese code not listed as Simplified, "zh_tw" and "zh_hk" alike, becomes "zh_hant".
    return IsSimpleChinese(langCode) ? "zh" : "zh_hant";
}

} // namespace Zeph::I18n::LangDef
