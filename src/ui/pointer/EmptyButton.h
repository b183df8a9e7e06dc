#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace Zeph {

/// An unseen touch area that costs nothing to draw.
class EmptyButton final : public Engine::Graphic {
public:
    void SetVerticesDirty() override {}
    void SetMaterialDirty() override {}
};

} // namespace Zeph
