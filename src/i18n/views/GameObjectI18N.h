#pragma once

#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"

namespace Zeph::I18n {

/// Shows the objects that are meant for the target language and hides the others, each time it is enabled.
/// Main thread only.
class GameObjectI18N : public Engine::Component {
public:
    struct LocalizeSetting {
        String Language;
        Engine::Ref<Engine::SceneObject> Target;
    };

    static inline String TargetLangCode = "zh";

    void UpdateView();

    /// Shown when no setting names the language.
    Engine::Ref<Engine::SceneObject> DefaultObject;
    std::vector<LocalizeSetting> Settings;

    /// The language last applied; empty before the first time.
    String CurrentLangCode;

protected:
    void Awake() override;
    void OnEnable() override { UpdateView(); }
};

} // namespace Zeph::I18n
