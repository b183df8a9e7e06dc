/*
 * Gives the translation tests a ready service: it builds one LangSource per language on its own
 * scene object and hands them over in the order given, which callers use to index Lang::Sources.
 */
#pragma once

#include "i18n/Lang.h"
#include "i18n/LangSource.h"

namespace Zeph::Testing {

using Translations = std::vector<std::pair<String, String>>;

/// Installs one source for each code, switches the service on and selects `current`.
inline void InstallLanguages(const String& current, const std::vector<std::pair<String, Translations>>& languages)
{
    List<Engine::Ref<I18n::LangSource>> sources;
    for (const auto& [code, translations] : languages) {
        const auto source = Engine::SceneObject::Create()->AddComponent<I18n::LangSource>();
        source->SetLangCode(code);
        for (const auto& [key, text] : translations)
            source->Add(key, text);
        sources.Add(source);
    }
    // Reload must come first, because Init on a running service only warns and keeps the old
    // sources.
    I18n::Lang::Reload();
    I18n::Lang::Init(sources);
    I18n::Lang::SetEnabled(true);
    I18n::Lang::SetCurrentLangCode(current);
}

} // namespace Zeph::Testing
