#pragma once

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"

namespace Zeph {

/// The box that is shown while something loads. It has no button: its owner closes it. Main thread only.
class AlertLoading final : public Engine::Component {
public:
    /// The box grows to fit, as the other dialogs' boxes do, up to the canvas's height less a margin, and never
    /// shrinks.
    void SetText(const String& text);
    void SetBackgroundEnable(bool enable) { _imageBg->GetSceneObject()->SetActive(enable); }
    void Close() { Engine::Destroy(GetSceneObject()); }

private:
    friend struct DialogBindings;

    Engine::Ref<Engine::Text> _alertText;
    Engine::Ref<Engine::Image> _imageBg;
};

} // namespace Zeph
