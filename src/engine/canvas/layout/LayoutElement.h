/*
 * Stores hand-set sizes for both axes and offers them to Layout::Measure, where they compete with
 * the other elements on the object. Each setter marks the tree only when its value changes.
 */
#pragma once

#include "engine/canvas/layout/LayoutBehaviour.h"
#include "engine/canvas/layout/LayoutInterfaces.h"

namespace Zeph::Engine {

/// Overrides the sizes that its object asks for. A negative size, the default, overrides nothing.
class LayoutElement final : public LayoutBehaviour, public ILayoutElement {
public:
    /// Whether the group above leaves the object alone.
    bool IgnoreLayout() const { return _ignoreLayout; }
    // The flag is read by the group above when it gathers its children; Measure still reports the
    // sizes.
    void SetIgnoreLayout(bool ignore) { Set(_ignoreLayout, ignore); }

    float MinWidth() const { return _sizes[0].Min; }
    void SetMinWidth(float width) { Set(_sizes[0].Min, width); }
    float MinHeight() const { return _sizes[1].Min; }
    void SetMinHeight(float height) { Set(_sizes[1].Min, height); }

    float PreferredWidth() const { return _sizes[0].Preferred; }
    void SetPreferredWidth(float width) { Set(_sizes[0].Preferred, width); }
    float PreferredHeight() const { return _sizes[1].Preferred; }
    void SetPreferredHeight(float height) { Set(_sizes[1].Preferred, height); }

    float FlexibleWidth() const { return _sizes[0].Flexible; }
    void SetFlexibleWidth(float width) { Set(_sizes[0].Flexible, width); }
    float FlexibleHeight() const { return _sizes[1].Flexible; }
    void SetFlexibleHeight(float height) { Set(_sizes[1].Flexible, height); }

    LayoutSizes Measure(int axis) override { return _sizes[axis]; }
    // Outranks elements of priority 0, however large their values.
    int LayoutPriority() const override { return 1; }

private:
    bool _ignoreLayout = false;
    // Index 0 holds the widths and index 1 the heights.
    LayoutSizes _sizes[2];
};

} // namespace Zeph::Engine
