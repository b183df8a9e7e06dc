/*
 * Gives script code its view of input: devices, event data and typed events, and the components
 * that work with them. `RegisterInputBindings` is the entry; it includes the render bindings first
 * and then runs the three groups below on the same registry. Each entry ties a script name to a
 * C++ member, and the strings are independent of the C++ names, so renaming one side leaves the
 * other as it was. Nothing here handles input itself.
 */
#include "engine/input/Bindings.h"

#include "engine/input/Clipboard.h"
#include "engine/input/events/EventBindings.h"
#include "engine/input/events/EventSystem.h"
#include "engine/input/events/EventTrigger.h"
#include "engine/input/events/Raycaster.h"
#include "engine/render/Bindings.h"

namespace Zeph::Engine {
namespace {

// Covers polling: the enums and the `Touch` value come first, then the static classes whose
// methods take or return them.
void RegisterDevices(Registry& registry)
{
    // Not each key that can arrive has a name here. `ToKeyCode` casts other ASCII keys straight to
    // `KeyCode`, so pressing B gives the value 98, which this list leaves unnamed.
    registry.Enum<KeyCode>("Zeph.Engine.KeyCode")
        .Value("None", KeyCode::None)
        .Value("Backspace", KeyCode::Backspace)
        .Value("Tab", KeyCode::Tab)
        .Value("Return", KeyCode::Return)
        .Value("Escape", KeyCode::Escape)
        .Value("Space", KeyCode::Space)
        .Value("A", KeyCode::A)
        .Value("C", KeyCode::C)
        .Value("V", KeyCode::V)
        .Value("X", KeyCode::X)
        .Value("Delete", KeyCode::Delete)
        .Value("UpArrow", KeyCode::UpArrow)
        .Value("DownArrow", KeyCode::DownArrow)
        .Value("LeftArrow", KeyCode::LeftArrow)
        .Value("RightArrow", KeyCode::RightArrow)
        .Value("Home", KeyCode::Home)
        .Value("End", KeyCode::End);
    // The values 0, 1 and 2 also index the mouse buttons inside `Input`, so the enum's own order
    // matters there, though the order of these lines follows it only for reading.
    registry.Enum<MouseButton>("Zeph.Engine.MouseButton")
        .Value("Left", MouseButton::Left)
        .Value("Right", MouseButton::Right)
        .Value("Middle", MouseButton::Middle);
    // Stationary is not something the window posts: `Input` derives it for a held finger that did
    // not move during the frame.
    registry.Enum<TouchPhase>("Zeph.Engine.TouchPhase")
        .Value("Began", TouchPhase::Began)
        .Value("Moved", TouchPhase::Moved)
        .Value("Stationary", TouchPhase::Stationary)
        .Value("Ended", TouchPhase::Ended)
        .Value("Canceled", TouchPhase::Canceled);
    // `GetTouch` builds a new value for each call, so changing a field of one does not alter the
    // state of the input.
    registry.Struct<Touch>("Zeph.Engine.Touch")
        .Field("FingerId", &Touch::FingerId)
        .Field("Phase", &Touch::Phase)
        .Field("Position", &Touch::Position)
        .Field("DeltaPosition", &Touch::DeltaPosition);
    // Only the reading side is bound. The posting functions, the raw pointers and the keyboard
    // events are left out, so through this class a script can ask about the frame but not feed the
    // queue.
    registry.Static("Zeph.Engine.Input")
        .Property("MousePosition", &Input::MousePosition)
        .Property("MouseScrollDelta", &Input::MouseScrollDelta)
        .Method("GetMouseButton", &Input::GetMouseButton, {"button"})
        .Method("GetMouseButtonDown", &Input::GetMouseButtonDown, {"button"})
        .Method("GetMouseButtonUp", &Input::GetMouseButtonUp, {"button"})
        .Property("TouchCount", &Input::TouchCount)
        .Method("GetTouch", &Input::GetTouch, {"index"})
        .Method("GetKey", &Input::GetKey, {"key"})
        .Method("GetKeyDown", &Input::GetKeyDown, {"key"})
        .Method("GetKeyUp", &Input::GetKeyUp, {"key"});
    // Bound with both a getter and a setter, which go through the clipboard hooks when the window
    // has set them.
    registry.Static("Zeph.Engine.Clipboard").Property("Text", &Clipboard::Text, &Clipboard::SetText);
}

// Covers what listeners receive and what they are attached to: the event data classes, with their
// base first, then the saved call and one event class for each argument type.
void RegisterEvents(Registry& registry)
{
    // Made by script code only to invoke an event trigger's callbacks.
    registry.Class<BaseEventData>("Zeph.Engine.BaseEventData").Constructor<>().Field("Used", &BaseEventData::Used);
    // Unlike its base, it is given no constructor here.
    registry.Class<MoveEventData, BaseEventData>("Zeph.Engine.MoveEventData")
        .ReadOnlyField("Direction", &MoveEventData::Direction);
    // The facts about the pointer are read-only. `UseDragThreshold` is the one field of its own
    // that a script may set, besides the inherited `Used`.
    registry.Class<PointerEventData, BaseEventData>("Zeph.Engine.PointerEventData")
        .Constructor<>()
        .ReadOnlyField("PointerId", &PointerEventData::PointerId)
        .ReadOnlyField("Button", &PointerEventData::Button)
        .ReadOnlyField("Position", &PointerEventData::Position)
        .ReadOnlyField("Delta", &PointerEventData::Delta)
        .ReadOnlyField("ScrollDelta", &PointerEventData::ScrollDelta)
        .ReadOnlyField("PressPosition", &PointerEventData::PressPosition)
        .ReadOnlyField("PressEventCamera", &PointerEventData::PressEventCamera)
        .ReadOnlyField("PointerOver", &PointerEventData::PointerOver)
        .ReadOnlyField("PointerPress", &PointerEventData::PointerPress)
        .ReadOnlyField("PointerDrag", &PointerEventData::PointerDrag)
        .ReadOnlyField("Dragging", &PointerEventData::Dragging)
        .Field("UseDragThreshold", &PointerEventData::UseDragThreshold);

    // The pair that `EventBase::InvokeSaved` reads: who gets the message, and the message's name.
    registry.Record<SavedCall>("Zeph.Engine.SavedCall")
        .Saved("Target", &SavedCall::Target)
        .Saved("Method", &SavedCall::Method);
    // With no argument to pass on, its saved calls get an empty one.
    RegisterEvent<>(registry, "Zeph.Engine.PlainEvent");
    // Each template argument is a separate event type, and the name in braces is that of the
    // listener's parameter. A new argument type needs its own line.
    RegisterEvent<bool>(registry, "Zeph.Engine.BoolEvent", {"value"});
    RegisterEvent<int>(registry, "Zeph.Engine.IntEvent", {"value"});
    RegisterEvent<float>(registry, "Zeph.Engine.FloatEvent", {"value"});
    RegisterEvent<String>(registry, "Zeph.Engine.StringEvent", {"value"});
    RegisterEvent<Vector2>(registry, "Zeph.Engine.Vector2Event", {"value"});
    // The argument is a reference, so that a listener works on the invoker's own object and can
    // mark it as used.
    RegisterEvent<BaseEventData&>(registry, "Zeph.Engine.TriggerEvent", {"eventData"});
}

void RegisterComponents(Registry& registry)
{
    // `DragThreshold` is registered as saved as well as bound. The selection has only accessors,
    // so that a change goes through `SetSelected`.
    registry.Component<EventSystem>("Zeph.Engine.EventSystem")
        .SavedAndBound("DragThreshold", &EventSystem::DragThreshold)
        .StaticProperty("Current", &EventSystem::Current)
        .Property("Selected", &EventSystem::Selected, &EventSystem::SetSelected)
        .Method("IsPointerOverObject", &EventSystem::IsPointerOverObject);
    // Registered by name alone, with no members for scripts.
    registry.Component<Raycaster>("Zeph.Engine.Raycaster");

    // These name the kinds of callback that `EventTrigger::Add` takes as its `type`.
    registry.Enum<EventTriggerType>("Zeph.Engine.EventTriggerType")
        .Value("PointerEnter", EventTriggerType::PointerEnter)
        .Value("PointerExit", EventTriggerType::PointerExit)
        .Value("PointerDown", EventTriggerType::PointerDown)
        .Value("PointerUp", EventTriggerType::PointerUp)
        .Value("PointerClick", EventTriggerType::PointerClick)
        .Value("PotentialDrag", EventTriggerType::PotentialDrag)
        .Value("BeginDrag", EventTriggerType::BeginDrag)
        .Value("Drag", EventTriggerType::Drag)
        .Value("EndDrag", EventTriggerType::EndDrag)
        .Value("Drop", EventTriggerType::Drop)
        .Value("Scroll", EventTriggerType::Scroll)
        .Value("UpdateSelected", EventTriggerType::UpdateSelected)
        .Value("Select", EventTriggerType::Select)
        .Value("Deselect", EventTriggerType::Deselect)
        .Value("Move", EventTriggerType::Move)
        .Value("Submit", EventTriggerType::Submit)
        .Value("Cancel", EventTriggerType::Cancel);
    registry.Component<EventTrigger>("Zeph.Engine.EventTrigger")
        .Field("Triggers", &EventTrigger::Triggers)
        .Method("Add", &EventTrigger::Add, {"type", "callback"});
    // The nested C++ class gets a dotted name. `Callback` is read-only, so a script works with the
    // event that the entry already has and cannot put another in its place.
    registry.Class<EventTrigger::Entry>("Zeph.Engine.EventTrigger.Entry")
        .Constructor<>()
        .Field("EventId", &EventTrigger::Entry::EventId)
        .ReadOnlyField("Callback", &EventTrigger::Entry::Callback);
}

} // namespace

void RegisterInputBindings(Registry& registry)
{
    // Handed over as a function, not called here, so the registry is what runs it.
    registry.Include(RegisterRenderBindings);
    RegisterDevices(registry);
    RegisterEvents(registry);
    RegisterComponents(registry);
}

} // namespace Zeph::Engine
