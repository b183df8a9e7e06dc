#pragma once

#include "engine/canvas/layout/LayoutBehaviour.h"
#include "engine/canvas/layout/LayoutInterfaces.h"

namespace Zeph::Engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Gives its object the size that the object asks for, around its pivot.
class ContentSizeFitter final : public LayoutBehaviour, public ILayoutSelfController {
public:
    FitMode HorizontalFit() const { return _fit[0]; }
    void SetHorizontalFit(FitMode fit) { Set(_fit[0], fit); }

    FitMode VerticalFit() const { return _fit[1]; }
    void SetVerticalFit(FitMode fit) { Set(_fit[1], fit); }

    void FitSelf(int axis) override;

private:
    FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace Zeph::Engine
