#pragma once

#include "engine/canvas/controls/Button.h"

namespace Zeph {

/// A debug panel: each button toggles one object and is labelled with its name, after "! " while it is hidden.
class _ItemVisibleSetting final : public Engine::Component {
protected:
    void Awake() override;

private:
    friend struct SceneBindings;

    Engine::SceneObject& Item(size_t index);
    void Toggle(size_t index);
    void RefreshLabel(size_t index);

    std::vector<Engine::Ref<Engine::Button>> _buttonList;
    std::vector<Engine::Ref<Engine::SceneObject>> _itemList;
};

} // namespace Zeph
