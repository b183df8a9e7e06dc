#pragma once

#include "engine/object/Component.h"

namespace Zeph {

/// Letterboxes the interface's camera, on its own object, and publishes the viewport in `ScreenAdapt`.
/// Main thread only.
class CameraAdapt final : public Engine::Component {
public:
    void UpdateAspect();

protected:
    void Awake() override { UpdateAspect(); }
};

/// The same for a scene's camera; an orthographic one also keeps the width of view that the scene was made for.
class CameraAdapt2 final : public Engine::Component {
public:
    void UpdateAspect();

    /// The camera's size at the design aspect. Scenes depend on the spelling.
    float InitOrthograhpicSize = 0;

protected:
    void Awake() override { UpdateAspect(); }
};

} // namespace Zeph
