/*
 * Finds the interface's camera by its path, or builds one, and keeps it for later calls.
 * BindCanvas switches a canvas to camera rendering through it, and Clear makes the next call look
 * the path up again.
 */
#include "ui/screen/UiCamera.h"

#include "base/Error.h"
#include "ui/screen/CameraAdapt.h"

namespace Zeph::UiCamera {

using Engine::Canvas;
using Engine::Ref;
using Engine::SceneObject;

namespace {

constexpr const char* CameraPath = "Main/UICamera";

Ref<Engine::Camera> cached;

Ref<SceneObject> CreateCameraObject()
{
    Ref<SceneObject> object = SceneObject::Create(CameraPath);
    Engine::Camera& camera = *object->AddComponent<Engine::Camera>();
    camera.ClearFlags = Engine::CameraClearFlags::Depth;
    camera.CullingMask = 1 << UiLayer;
    camera.Orthographic = true;
    camera.OrthographicSize = 5;
    // Added after the camera, because the adapter works on the camera of its own object and would
    // add one if it found none.
    object->AddComponent<CameraAdapt>();
    return object;
}

} // namespace

Ref<Engine::Camera> Camera()
{
    if (!cached) {
        const Ref<SceneObject> found = SceneObject::Find(CameraPath);
        // An object found at the path is taken as it is: none of the settings above are applied to
        // it.
        cached = (found ? found : CreateCameraObject())->GetComponent<Engine::Camera>();
    }
    return cached;
}

void BindCanvas(const Ref<Canvas>& canvas)
{
    if (!canvas)
        throw Error("the canvas is null");
    // Without a camera the canvas keeps its render mode.
    if (const Ref<Engine::Camera> camera = Camera()) {
        canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
    }
}

void BindCanvas(const Ref<Engine::Transform>& transform)
{
    BindCanvas(transform->GetSceneObject()->GetComponentInChildren<Canvas>());
}

void Clear()
{
    cached = nullptr;
}

} // namespace Zeph::UiCamera
