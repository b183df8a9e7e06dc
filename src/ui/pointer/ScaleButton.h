#pragma once

#include "engine/canvas/controls/Button.h"

namespace Zeph {

/// A button that changes its scale, and its target graphic's material, while it is pressed.
class ScaleButton : public Engine::Button {
public:
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerExit(Engine::PointerEventData& data) override;
    void OnSelect(Engine::BaseEventData& data) override;
    void OnDeselect(Engine::BaseEventData& data) override;

    float Scale = 1;
    bool CanSelect = false;
    Engine::Ref<Engine::Material> Material;

protected:
    void OnDisable() override;

private:
    void Restore();

    Engine::Vector3 _beforeScale{1.0f};
    bool _isOnScale = false;
};

} // namespace Zeph
