#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"

/// The one camera that the interface is drawn through. Main thread only.
namespace Zeph::UiCamera {

/// The layer that it sees.
constexpr int UiLayer = 5;

/// That of the object at "Main/UICamera"; when there is no such object, one is made.
Engine::Ref<Engine::Camera> Camera();

/// Has a canvas, or the first one on a transform or below it, drawn through the camera.
void BindCanvas(const Engine::Ref<Engine::Canvas>& canvas);
void BindCanvas(const Engine::Ref<Engine::Transform>& transform);

/// Forgets the camera; its object stays.
void Clear();

} // namespace Zeph::UiCamera
