#pragma once

#include "engine/host/Preferences.h"

/// The language that the player chose, kept from run to run. Main thread only.
namespace Zeph::I18n::LangSave {

constexpr const char* PreferenceKey = "zeph_lang_saved";

/// Empty when none was saved.
inline String SavedLangCode()
{
    return Engine::Preferences::GetString(PreferenceKey);
}

inline void SetSavedLangCode(const String& langCode)
{
    Engine::Preferences::SetString(PreferenceKey, langCode);
    Engine::Preferences::Save();
}

} // namespace Zeph::I18n::LangSave
