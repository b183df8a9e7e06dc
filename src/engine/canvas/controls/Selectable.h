#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/input/events/Event.h"
#include "engine/input/events/EventData.h"
#include "engine/input/events/Handlers.h"

namespace Zeph::Engine {

/// The tints that a control gives its target graphic. All white shows no state.
struct StateColors {
    Color Normal = Color::White();
    /// Under the mouse.
    Color Highlighted{0.96f, 0.96f, 0.96f, 1};
    Color Pressed{0.78f, 0.78f, 0.78f, 1};
    Color Disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

/// A control: a press selects it, and it shows its state on a graphic. Only the left button works it.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    /// Whether the user can work it: it is active and interactable, and so are the canvas groups above it.
    bool IsInteractable() const;

    /// The graphic on its own object unless another is set.
    Ref<Graphic> TargetGraphic() const { return _targetGraphic; }
    void SetTargetGraphic(const Ref<Graphic>& graphic);

    StateColors Colors() const { return _colors; }
    void SetColors(StateColors colors);

    /// Whether it has been told that it is the event system's selection.
    bool HasSelection() const { return _hasSelection; }

    /// Makes it the current event system's selection.
    void Select();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect(BaseEventData&) override { _hasSelection = true; }
    void OnDeselect(BaseEventData&) override { _hasSelection = false; }
    void OnCanvasChanged() override { ShowState(); }

protected:
    void Awake() override;
    void OnEnable() override { ShowState(); }
    void OnDisable() override;
    void OnParentChanged() override { ShowState(); }

    /// Whether a pointer's event should work the control.
    bool Accepts(const PointerEventData& data) const { return data.Button == MouseButton::Left && IsInteractable(); }

private:
    void ShowState();

    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    StateColors _colors;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;
};

} // namespace Zeph::Engine
