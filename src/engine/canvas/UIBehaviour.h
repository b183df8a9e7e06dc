#pragma once

#include "engine/object/Component.h"
#include "engine/object/RectTransform.h"

namespace Zeph::Engine {

/// A component of the canvas toolkit. Its object has a rectangle transform. Like the whole toolkit, main thread only.
///
/// Wherever the toolkit takes an `axis`, 0 is horizontal and 1 is vertical, so that it also indexes a vector.
class UIBehaviour : public Component {
public:
    /// Whether the component does its work now.
    virtual bool IsActive() const { return IsActiveAndEnabled(); }

    /// A canvas or canvas group on this object or above it came, went or changed.
    virtual void OnCanvasChanged() {}

protected:
    bool NeedsRectTransform() const override { return true; }

    /// Calls `OnCanvasChanged` on every enabled behaviour from this object down.
    void BroadcastCanvasChanged();

    /// Stores `value` and says whether that changed anything.
    template <class T>
    static bool Assign(T& field, const std::type_identity_t<T>& value)
    {
        if (field == value)
            return false;
        field = value;
        return true;
    }
};

} // namespace Zeph::Engine
