#include "engine/input/events/EventSystem.h"

#include "engine/host/Frame.h"
#include "engine/input/events/Events.h"
#include "engine/input/events/Raycaster.h"

#include <utility>

namespace Zeph::Engine {
namespace {

constexpr int LeftMouseId = -1;

std::vector<Ref<EventSystem>> enabledSystems;

Vector2 DirectionOf(KeyCode key)
{
    return {(key == KeyCode::RightArrow) - (key == KeyCode::LeftArrow),
        (key == KeyCode::UpArrow) - (key == KeyCode::DownArrow)};
}

} // namespace

Ref<EventSystem> EventSystem::Current()
{
    return enabledSystems.empty() ? nullptr : enabledSystems.front();
}

void EventSystem::SetSelected(const Ref<SceneObject>& object)
{
    if (object == Selected())
        return;
    BaseEventData data;
    const Ref<SceneObject> wanted = object;
    Events::Execute(std::exchange(_selected, wanted), &IDeselectHandler::OnDeselect, data);
    // The handler above may have selected something else.
    if (_selected == wanted)
        Events::Execute(wanted, &ISelectHandler::OnSelect, data);
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const
{
    Raycaster::RaycastAll(data.Position, results);
}

void EventSystem::OnEnable()
{
    [[maybe_unused]] static const bool isInFrame = (Frame::Add(FramePhase::Input, RunFrame), true);
    enabledSystems.emplace_back(this);
}

void EventSystem::OnDisable()
{
    std::erase(enabledSystems, Ref<EventSystem>(this));
    _pointerOverObject = false;
    // A handler may be the caller, with its tracker still in use, so the trackers are dropped later.
    _missedInput = true;
}

void EventSystem::RunFrame()
{
    // A pointer, since a handler may destroy the system.
    if (EventSystem* system = Current().Get()) {
        system->SendKeyboardEvents();
        system->SendPointerEvents();
    }
}

void EventSystem::SendKeyboardEvents()
{
    MoveEventData data;
    Events::Execute(_selected, &IUpdateSelectedHandler::OnUpdateSelected, data);
    if (data.Used)
        return;
    for (const KeyboardEvent& event : Input::KeyboardEvents()) {
        data.Direction = DirectionOf(event.Key);
        if (event.Key == KeyCode::Return)
            Events::Execute(_selected, &ISubmitHandler::OnSubmit, data);
        else if (event.Key == KeyCode::Escape)
            Events::Execute(_selected, &ICancelHandler::OnCancel, data);
        else if (data.Direction != Vector2(0.0f))
            Events::Execute(_selected, &IMoveHandler::OnMove, data);
    }
}

void EventSystem::SendPointerEvents()
{
    if (std::exchange(_missedInput, false)) {
        for (auto& [id, tracker] : std::exchange(_trackers, {}))
            tracker.Cancel();
    }
    _pointerOverObject = false;
    for (const Pointer& pointer : Input::Pointers()) {
        if (pointer.Id != LeftMouseId && !pointer.Held && !pointer.Released)
            continue;
        const RaycastResult hit = TopHit(pointer.Position);
        _pointerOverObject |= static_cast<bool>(hit.Target);
        PointerTracker& tracker = _trackers[pointer.Id];
        tracker.Advance(*this, pointer, hit);
        if (pointer.Id == LeftMouseId && Input::MouseScrollDelta() != Vector2(0.0f))
            tracker.Scroll(Input::MouseScrollDelta());
        if (pointer.Released && !pointer.IsMouse())
            _trackers.erase(pointer.Id);
    }
}

RaycastResult EventSystem::TopHit(Vector2 position)
{
    Raycaster::RaycastAll(position, _hits);
    return _hits.empty() ? RaycastResult() : _hits.front();
}

} // namespace Zeph::Engine
