/*
 * Registers the pointer widgets with the reflection registry, each under its name and, where one
 * is given, its base class. Saved entries tie a stored name to a member, while methods and
 * properties are exposed by name. Parameter strings such as "executeNum = 1" carry defaults as
 * text, apart from the C++ declarations, so the two have to be changed together.
 */
#include "ui/pointer/Bindings.h"

#include "engine/canvas/Bindings.h"
#include "engine/reflect/Registry.h"
#include "ui/pointer/ContinuousSlider.h"
#include "ui/pointer/EmptyButton.h"
#include "ui/pointer/HollowOutMask.h"
#include "ui/pointer/ItemDrag.h"
#include "ui/pointer/LongPressButton.h"
#include "ui/pointer/PassEvent.h"
#include "ui/pointer/ReverseMask.h"
#include "ui/pointer/ReverseMaskedImage.h"
#include "ui/pointer/ScaleButton.h"
#include "ui/pointer/UIPolygon.h"

namespace Zeph {

using namespace Engine;

void RegisterPointerWidgetBindings(Registry& registry)
{
    // Button, Slider, Image and the other bases named below are canvas classes, so their bindings
    // are included first.
    registry.Include(RegisterCanvasBindings);

    registry.Component<LongPressButton>("LongPressButton")
        .Method("SetCallback", &LongPressButton::SetCallback, {"callback"})
        .Method("SetStrategyFunc", &LongPressButton::SetStrategyFunc, {"func"});
    // These three members are both stored and reachable by name, under the same string.
    registry.Component<ScaleButton, Button>("ScaleButton")
        .SavedAndBound("Scale", &ScaleButton::Scale)
        .SavedAndBound("CanSelect", &ScaleButton::CanSelect)
        .SavedAndBound("Material", &ScaleButton::Material);
    // The stored names have an "m_" prefix that the members lack, so renaming a member must leave
    // them alone. Assigning "value" goes through SetValue and starts a glide, while reading it
    // gives the value shown at the moment.
    registry.Component<ContinuousSlider, Slider>("ContinuousSlider")
        .Saved("m_MaxTime", &ContinuousSlider::MaxTime)
        .Saved("m_Easing", &ContinuousSlider::Easing)
        .Saved("m_JumpOnEnable", &ContinuousSlider::JumpOnEnable)
        .Saved("m_MinDelta", &ContinuousSlider::MinDelta)
        .Property("value", &ContinuousSlider::Value, &ContinuousSlider::SetValue)
        .Method("JumpToValue", &ContinuousSlider::JumpToValue, {"jumpValue = -1"});
    registry.Component<ItemDrag>("ItemDrag")
        .Method("SetBeginDragAction", &ItemDrag::SetBeginDragAction, {"callback"})
        .Method("SetDragAction", &ItemDrag::SetDragAction, {"callback"})
        .Method("SetEndDragAction", &ItemDrag::SetEndDragAction, {"callback"})
        .Method("SetScrollRect", &ItemDrag::SetScrollRect, {"rect"});
    // Only insID has no default, so a listener can be set with the ID alone.
    registry.Component<PassEvent, Image>("PassEvent")
        .Method("SetListener", &PassEvent::SetListener,
            {"insID", "callback = null", "executeNum = 1", "isClearAll = false"})
        .Method("ClearListener", &PassEvent::ClearListener, {"insID"});
    // Registered with nothing but its base, as are the other entries below that list no members.
    registry.Component<ReverseMask, Mask>("ReverseMask");
    registry.Component<ReverseMaskedImage, Image>("ReverseMaskedImage");
    // The target is saved through its getter and setter rather than as a plain field, so restoring
    // it runs SetTarget, which also refreshes the hole.
    registry.Component<HollowOutMask, MaskableGraphic>("HollowOutMask")
        .Saved("_target", &HollowOutMask::Target, &HollowOutMask::SetTarget)
        .Method("SetTarget", &HollowOutMask::SetTarget, {"target"});
    registry.Component<UIPolygon, Image>("UIPolygon");
    registry.Component<EmptyButton, Graphic>("EmptyButton");
}

} // namespace Zeph
