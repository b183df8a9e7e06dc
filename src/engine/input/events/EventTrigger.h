#pragma once

#include "base/List.h"
#include "engine/input/events/Event.h"
#include "engine/input/events/EventData.h"
#include "engine/input/events/Handlers.h"
#include "engine/object/Component.h"

namespace Zeph::Engine {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    PotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    UpdateSelected,
    Select,
    Deselect,
    Move,
    Submit,
    Cancel,
};

/// Hands events to callbacks, for code that is no component. It handles every kind of event, so none passes it on the
/// way to its ancestors. Main thread only.
class EventTrigger final : public Component,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IPotentialDragHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public IDropHandler,
                           public IScrollHandler,
                           public IUpdateSelectedHandler,
                           public ISelectHandler,
                           public IDeselectHandler,
                           public IMoveHandler,
                           public ISubmitHandler,
                           public ICancelHandler {
public:
    struct Entry {
        EventTriggerType EventId = EventTriggerType::PointerClick;
        Event<BaseEventData&> Callback;
    };

    /// Appends an entry with one callback.
    void Add(EventTriggerType type, const Action<BaseEventData&>& callback);

    void OnPointerEnter(PointerEventData& data) override { Raise(EventTriggerType::PointerEnter, data); }
    void OnPointerExit(PointerEventData& data) override { Raise(EventTriggerType::PointerExit, data); }
    void OnPointerDown(PointerEventData& data) override { Raise(EventTriggerType::PointerDown, data); }
    void OnPointerUp(PointerEventData& data) override { Raise(EventTriggerType::PointerUp, data); }
    void OnPointerClick(PointerEventData& data) override { Raise(EventTriggerType::PointerClick, data); }
    void OnPotentialDrag(PointerEventData& data) override { Raise(EventTriggerType::PotentialDrag, data); }
    void OnBeginDrag(PointerEventData& data) override { Raise(EventTriggerType::BeginDrag, data); }
    void OnDrag(PointerEventData& data) override { Raise(EventTriggerType::Drag, data); }
    void OnEndDrag(PointerEventData& data) override { Raise(EventTriggerType::EndDrag, data); }
    void OnDrop(PointerEventData& data) override { Raise(EventTriggerType::Drop, data); }
    void OnScroll(PointerEventData& data) override { Raise(EventTriggerType::Scroll, data); }
    void OnUpdateSelected(BaseEventData& data) override { Raise(EventTriggerType::UpdateSelected, data); }
    void OnSelect(BaseEventData& data) override { Raise(EventTriggerType::Select, data); }
    void OnDeselect(BaseEventData& data) override { Raise(EventTriggerType::Deselect, data); }
    void OnMove(MoveEventData& data) override { Raise(EventTriggerType::Move, data); }
    void OnSubmit(BaseEventData& data) override { Raise(EventTriggerType::Submit, data); }
    void OnCancel(BaseEventData& data) override { Raise(EventTriggerType::Cancel, data); }

    List<std::shared_ptr<Entry>> Triggers;

private:
    void Raise(EventTriggerType type, BaseEventData& data) const;
};

} // namespace Zeph::Engine
