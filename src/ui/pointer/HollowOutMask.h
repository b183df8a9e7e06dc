#pragma once

#include "engine/canvas/graphics/MaskableGraphic.h"

namespace Zeph {

/// A cover with a hole that follows a target and its descendants. Touches on the target pass through.
class HollowOutMask final : public Engine::MaskableGraphic, public Engine::IRaycastFilter {
public:
    Engine::Ref<Engine::RectTransform> Target() const { return _target; }

    /// None closes the hole.
    void SetTarget(const Engine::Ref<Engine::RectTransform>& target);

    bool IsRaycastLocationValid(Engine::Vector2 screenPoint, const Engine::Ref<Engine::Camera>& camera) override;

protected:
    void OnPopulateMesh(Engine::MeshBuilder& mesh) override;
    void LateUpdate() override { Refresh(); }

private:
    void Refresh();

    Engine::Ref<Engine::RectTransform> _target;
    /// In local space; all zero while there is none.
    Engine::Rect _hole;
};

} // namespace Zeph
