#pragma once

#include "base/String.h"

/// Language codes: a lower-case language, with an optional region after '_'. Any thread.
namespace Zeph::I18n::LangDef {

bool IsChinese(const String& langCode);
bool IsSimpleChinese(const String& langCode);
String GetLangCodeWithoutRegion(const String& langCode);

/// "zh" or "zh_hant" for a Chinese code; any other unchanged.
String ConvertChineseLangCode(const String& langCode);

} // namespace Zeph::I18n::LangDef
