/*
 * Sets up a minimal scene of one flat camera and coloured squares, sized so that tests can predict
 * pixels.
 */
#include "support/Stage.h"

#include "engine/host/Screen.h"
#include "engine/object/Transform.h"
#include "engine/render/renderers/MeshFilter.h"

namespace Zeph::Testing {

using namespace Engine;

Ref<Camera> AddFlatCamera()
{
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->IsMain = true;
    camera->Orthographic = true;
    // This is half the visible height: 100 on a screen 200 pixels high, which shows 200 units.
    camera->OrthographicSize = static_cast<float>(Screen::Height()) / 2;
    camera->GetTransform()->SetPosition({0, 0, -10});
    return camera;
}

Ref<MeshRenderer> AddSquare(Vector3 centre, float side, Color color, const Ref<Shader>& shader)
{
    const auto object = SceneObject::Create("Square");
    object->GetTransform()->SetPosition(centre);
    const auto mesh = object->AddComponent<MeshFilter>()->SharedMesh = New<Mesh>();
    // The quad is centred on its own origin, from (-2, -2) to (2, 2) for side 4, so the object's
    // position is its centre.
    mesh->SetQuad(Vector2(-side / 2), Vector2(side / 2));
    const auto renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(New<Material>(shader));
    renderer->SharedMaterial()->SetColor("_Color", color);
    return renderer;
}

} // namespace Zeph::Testing
