#pragma once

#include "engine/canvas/graphics/Mask.h"

namespace Zeph {

/// A mask that takes pointers only outside its rectangle.
class ReverseMask final : public Engine::Mask {
public:
    bool IsRaycastLocationValid(Engine::Vector2 screenPoint, const Engine::Ref<Engine::Camera>& camera) override
    {
        return !IsActive() || !Mask::IsRaycastLocationValid(screenPoint, camera);
    }
};

} // namespace Zeph
