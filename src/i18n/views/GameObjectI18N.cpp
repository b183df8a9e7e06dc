/*
 * Switches objects on or off by language, falling back to a default object when no setting
 * matches.
 */
#include "i18n/views/GameObjectI18N.h"

namespace Zeph::I18n {

void GameObjectI18N::UpdateView()
{
    CurrentLangCode = TargetLangCode;
    bool matched = false;
    // Goes over a copy, as SetActive can run code that changes Settings.
    for (const LocalizeSetting& setting : std::vector(Settings)) {
        const bool matches = setting.Language == CurrentLangCode;
        matched |= matches;
        if (setting.Target)
            setting.Target->SetActive(matches);
    }
    if (DefaultObject)
        DefaultObject->SetActive(!matched);
}

void GameObjectI18N::Awake()
{
    if (CurrentLangCode != TargetLangCode)
        UpdateView();
}

} // namespace Zeph::I18n
