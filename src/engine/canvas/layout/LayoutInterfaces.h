#pragma once

namespace Zeph::Engine {

/// The room that something asks for along one axis. A negative value leaves the matter to others.
struct LayoutSizes {
    float Min = -1;
    float Preferred = -1;
    /// Its share of the room that is left when everything has its preferred size.
    float Flexible = -1;
};

/// A component that tells layouts how much room its object wants.
struct ILayoutElement {
    virtual ~ILayoutElement() = default;

    /// Widths are settled before any height is asked for, so a height may depend on the width.
    virtual LayoutSizes Measure(int axis) = 0;

    /// Of the elements on one object, the highest priority decides, and among equals the greatest value.
    virtual int LayoutPriority() const { return 0; }
};

/// A component that sizes its own object, before any group on that object arranges the children.
struct ILayoutSelfController {
    virtual ~ILayoutSelfController() = default;
    virtual void FitSelf(int axis) = 0;
};

/// A component that places and sizes its object's children.
struct ILayoutGroup {
    virtual ~ILayoutGroup() = default;
    virtual void Arrange(int axis) = 0;
};

} // namespace Zeph::Engine
