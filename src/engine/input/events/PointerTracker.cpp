#include "engine/input/events/PointerTracker.h"

#include "engine/input/events/EventSystem.h"
#include "engine/input/events/Events.h"

#include <algorithm>
#include <utility>

namespace Zeph::Engine {
namespace {

bool Holds(const std::vector<Ref<SceneObject>>& objects, const Ref<SceneObject>& object)
{
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

} // namespace

void PointerTracker::Advance(EventSystem& system, const Pointer& pointer, const RaycastResult& hit)
{
    _data.PointerId = pointer.Id;
    _data.Button = pointer.Button;
    _data.Position = pointer.Position;
    _data.Delta = pointer.Pressed ? Vector2(0.0f) : pointer.Delta;
    _data.PointerOver = hit.Target;

    if (pointer.Button == MouseButton::Left)
        Hover(hit.Target);
    if (pointer.Pressed)
        Press(system, hit);
    if (_data.PointerDrag && _data.Delta != Vector2(0.0f))
        Drag(system.DragThreshold);
    if (pointer.Released)
        Release(pointer.Canceled);
    if (pointer.Released && !pointer.IsMouse())
        Hover(nullptr);
}

void PointerTracker::Scroll(Vector2 delta)
{
    _data.ScrollDelta = delta;
    Events::Bubble(_data.PointerOver, &IScrollHandler::OnScroll, _data);
    _data.ScrollDelta = Vector2(0.0f);
}

void PointerTracker::Cancel()
{
    Release(true);
    Hover(nullptr);
}

void PointerTracker::Hover(const Ref<SceneObject>& target)
{
    _hovered.swap(_wasHovered);
    _hovered.clear();
    for (Ref<SceneObject> object = target; object; object = object->Parent())
        _hovered.push_back(object);

    for (const Ref<SceneObject>& object : _wasHovered) {
        if (!Holds(_hovered, object))
            Events::Execute(object, &IPointerExitHandler::OnPointerExit, _data);
    }
    for (const Ref<SceneObject>& object : _hovered) {
        if (!Holds(_wasHovered, object))
            Events::Execute(object, &IPointerEnterHandler::OnPointerEnter, _data);
    }
}

void PointerTracker::Press(EventSystem& system, const RaycastResult& hit)
{
    _data.PressPosition = _data.Position;
    _data.PressEventCamera = hit.EventCamera;
    _data.UseDragThreshold = true;
    if (Events::FindHandler<ISelectHandler>(hit.Target) != system.Selected())
        system.SetSelected(nullptr);

    _data.PointerPress = Events::Bubble(hit.Target, &IPointerDownHandler::OnPointerDown, _data);
    _clickTarget = Events::FindHandler<IPointerClickHandler>(hit.Target);
    if (!_data.PointerPress)
        _data.PointerPress = _clickTarget;
    _data.PointerDrag = Events::FindHandler<IDragHandler>(hit.Target);
    Events::Execute(_data.PointerDrag, &IPotentialDragHandler::OnPotentialDrag, _data);
}

void PointerTracker::Drag(float threshold)
{
    if (!_data.Dragging) {
        if (_data.UseDragThreshold && glm::distance(_data.PressPosition, _data.Position) < threshold)
            return;
        _data.Dragging = true;
        Events::Execute(_data.PointerDrag, &IBeginDragHandler::OnBeginDrag, _data);
        // Dragging a list by one of its buttons lets go of that button.
        if (_data.PointerPress != _data.PointerDrag)
            EndPress();
        if (_clickTarget != _data.PointerDrag)
            _clickTarget = nullptr;
    }
    Events::Execute(_data.PointerDrag, &IDragHandler::OnDrag, _data);
}

void PointerTracker::Release(bool canceled)
{
    const Ref<SceneObject> clickTarget = std::exchange(_clickTarget, nullptr);
    EndPress();
    if (!canceled && clickTarget == Events::FindHandler<IPointerClickHandler>(_data.PointerOver))
        Events::Execute(clickTarget, &IPointerClickHandler::OnPointerClick, _data);
    if (_data.Dragging) {
        if (!canceled)
            Events::Bubble(_data.PointerOver, &IDropHandler::OnDrop, _data);
        Events::Execute(_data.PointerDrag, &IEndDragHandler::OnEndDrag, _data);
    }
    _data.Dragging = false;
    _data.PointerDrag = nullptr;
}

void PointerTracker::EndPress()
{
    Events::Execute(_data.PointerPress, &IPointerUpHandler::OnPointerUp, _data);
    _data.PointerPress = nullptr;
}

} // namespace Zeph::Engine
