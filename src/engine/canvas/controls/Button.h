#pragma once

#include "engine/canvas/controls/Selectable.h"

namespace Zeph::Engine {

/// Raises `OnClick` when it is clicked, or submitted while it has the selection.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    void OnPointerClick(PointerEventData& data) override
    {
        if (Accepts(data))
            OnClick.Invoke();
    }

    void OnSubmit(BaseEventData&) override
    {
        if (HasSelection() && IsInteractable())
            OnClick.Invoke();
    }

    Event<> OnClick;
};

} // namespace Zeph::Engine
