#pragma once

#include "ui/screen/UiCamera.h"

namespace Zeph {

/// Binds the canvas of its object to the interface's camera when it is created, and adds the canvas if the object
/// has none. Main thread only.
class UiCameraBinder final : public Engine::Component {
protected:
    void Awake() override { UiCamera::BindCanvas(GetSceneObject()->GetOrAddComponent<Engine::Canvas>()); }
};

} // namespace Zeph
