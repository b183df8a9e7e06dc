#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace Zeph::Engine {

/// Cuts the maskable graphics below it to where the graphic on its own object is not transparent, and keeps pointers
/// outside its rectangle from them. Masks nest eight deep; further ones cut nothing.
class Mask : public UIBehaviour, public IRaycastFilter {
public:
    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool show);

    bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& camera) override;

protected:
    void OnEnable() override { GetTransform()->MarkChanged(); }
    void OnDisable() override { GetTransform()->MarkChanged(); }

private:
    bool _showMaskGraphic = true;
};

} // namespace Zeph::Engine
