#pragma once

#include "engine/canvas/UIBehaviour.h"

namespace Zeph::Engine {

/// A component that takes part in layout, and marks its tree whenever it comes, goes, moves or has a setting changed.
class LayoutBehaviour : public UIBehaviour {
protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnParentChanged() override { SetDirty(); }
    void OnRectSizeChanged() override { SetDirty(); }

    /// Does nothing while the component is not active.
    void SetDirty() const;

    template <class T>
    void Set(T& field, const std::type_identity_t<T>& value)
    {
        if (Assign(field, value))
            SetDirty();
    }
};

} // namespace Zeph::Engine
