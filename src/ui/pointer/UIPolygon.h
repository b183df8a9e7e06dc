#pragma once

#include "engine/canvas/graphics/Image.h"

namespace Zeph {

/// An unseen touch area: that part of its rectangle which lies within the polygon collider on its object.
class UIPolygon final : public Engine::Image, public Engine::IRaycastFilter {
public:
    bool IsRaycastLocationValid(Engine::Vector2 screenPoint, const Engine::Ref<Engine::Camera>& camera) override;

protected:
    void Awake() override;
    void OnPopulateMesh(Engine::MeshBuilder& mesh) override { mesh.Clear(); }

private:
    /// By the even-odd rule.
    static bool ContainsPoint(std::span<const Engine::Vector2> polygon, Engine::Vector2 point);
};

} // namespace Zeph
