/*
 * Describes the canvas controls to the registry: their base classes, saved values, and what script
 * code can reach. Where setting a value can raise an event, the value is registered twice under
 * one name, so that restoring it uses the setter without notification and a script's assignment
 * uses the one that notifies. Events are split in the same way: their calls are saved through
 * CallsOf, while the event itself is a read-only field. Names are given as strings, so renaming a
 * C++ member doesn't change them. The functions share no state but the registry, and a class is
 * registered after its base.
 */
#include "engine/canvas/Bindings.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/editing/InputField.h"
#include "engine/canvas/scrolling/ScrollRect.h"
#include "engine/input/events/EventBindings.h"

namespace Zeph::Engine {
namespace {

// Holds Selectable as well as the buttons. The dropdown, the sliding controls and the input field
// name it as their base, so this function has to stay ahead of theirs if bases are to be
// registered first.
void RegisterButtons(Registry& registry)
{
    registry.Struct<StateColors>("Zeph.Engine.StateColors")
        .SavedAndBound("Normal", &StateColors::Normal)
        .SavedAndBound("Highlighted", &StateColors::Highlighted)
        .SavedAndBound("Pressed", &StateColors::Pressed)
        .SavedAndBound("Disabled", &StateColors::Disabled);
    // Each of the three setters ends in a repaint, which is skipped while the object is inactive
    // or has no target graphic. They can therefore be applied in any order, and the last one
    // leaves the right tint.
    registry.Component<Selectable, UIBehaviour>("Zeph.Engine.Selectable")
        .SavedAndBound("Interactable", &Selectable::Interactable, &Selectable::SetInteractable)
        .SavedAndBound("TargetGraphic", &Selectable::TargetGraphic, &Selectable::SetTargetGraphic)
        .SavedAndBound("Colors", &Selectable::Colors, &Selectable::SetColors)
        .Method("Select", &Selectable::Select);
    // OnClick appears twice under one name: Saved stores and restores its calls, and the read-only
    // field gives access to the event without letting it be replaced.
    registry.Component<Button, Selectable>("Zeph.Engine.Button")
        .Saved("OnClick", CallsOf<Button, &Button::OnClick>::Get, CallsOf<Button, &Button::OnClick>::Set)
        .ReadOnlyField("OnClick", &Button::OnClick);
    // Restoring IsOn goes through SetIsOnWithoutNotify, and assigning it goes through SetIsOn.
    // With a single SavedAndBound entry, both would have to share one setter.
    registry.Component<Toggle, Selectable>("Zeph.Engine.Toggle")
        .Saved("IsOn", &Toggle::IsOn, &Toggle::SetIsOnWithoutNotify)
        .Property("IsOn", &Toggle::IsOn, &Toggle::SetIsOn)
        .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify, {"value"})
        .SavedAndBound("Checkmark", &Toggle::Checkmark, &Toggle::SetCheckmark)
        .SavedAndBound("Group", &Toggle::Group, &Toggle::SetGroup)
        .Saved("OnValueChanged", CallsOf<Toggle, &Toggle::OnValueChanged>::Get,
            CallsOf<Toggle, &Toggle::OnValueChanged>::Set)
        .ReadOnlyField("OnValueChanged", &Toggle::OnValueChanged);
    // ActiveToggle has a getter only, so it can be read but neither assigned nor saved.
    registry.Component<ToggleGroup>("Zeph.Engine.ToggleGroup")
        .SavedAndBound("AllowSwitchOff", &ToggleGroup::AllowSwitchOff)
        .Property("ActiveToggle", &ToggleGroup::ActiveToggle);
}

/// Script code gets and sets a dropdown's texts as an array of these.
struct DropdownOption {
    String Text;
};

// Builds a new array on each call. Changing an element of the result leaves the dropdown as it was
// until the array is assigned back through SetOptions.
std::vector<DropdownOption> OptionsOf(const Dropdown& dropdown)
{
    std::vector<DropdownOption> options;
    for (const String& text : dropdown.Options())
        options.push_back({text});
    return options;
}

// Ends in the dropdown's own SetOptions, so it also closes an open list and clamps the chosen
// index without notification. Replacing five texts by two while index 4 is chosen leaves index 1.
void SetOptions(Dropdown& dropdown, const std::vector<DropdownOption>& options)
{
    std::vector<String> texts;
    for (const DropdownOption& option : options)
        texts.push_back(option.Text);
    dropdown.SetOptions(texts);
}

void RegisterDropdown(Registry& registry)
{
    // Options are saved as plain strings but bound as DropdownOption values, hence the two
    // entries. They stand ahead of Value because SetValueWithoutNotify clamps to the options
    // present: a saved index of 2, restored while there are none, would become 0. CaptionText can
    // follow, since its setter shows the chosen text again.
    registry.Component<Dropdown, Selectable>("Zeph.Engine.Dropdown")
        .Saved("Options", &Dropdown::Options, &Dropdown::SetOptions)
        .Property("Options", &OptionsOf, &SetOptions)
        .Saved("Value", &Dropdown::Value, &Dropdown::SetValueWithoutNotify)
        .Property("Value", &Dropdown::Value, &Dropdown::SetValue)
        .Method("SetValueWithoutNotify", &Dropdown::SetValueWithoutNotify, {"value"})
        .SavedAndBound("CaptionText", &Dropdown::CaptionText, &Dropdown::SetCaptionText)
        .SavedAndBound("Template", &Dropdown::Template)
        .Saved("OnValueChanged", CallsOf<Dropdown, &Dropdown::OnValueChanged>::Get,
            CallsOf<Dropdown, &Dropdown::OnValueChanged>::Set)
        .ReadOnlyField("OnValueChanged", &Dropdown::OnValueChanged)
        .Property("IsExpanded", &Dropdown::IsExpanded)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide);
    // The factory lets an option be made from its text in one step; Text remains a plain field
    // that can be changed afterwards.
    registry.Struct<DropdownOption>("Zeph.Engine.Dropdown.Option")
        .Factory([](const String& text) { return DropdownOption{text}; }, {"text"})
        .Field("Text", &DropdownOption::Text);
}

void RegisterSliders(Registry& registry)
{
    registry.Enum<SlideDirection>("Zeph.Engine.SlideDirection")
        .Value("LeftToRight", SlideDirection::LeftToRight)
        .Value("RightToLeft", SlideDirection::RightToLeft)
        .Value("BottomToTop", SlideDirection::BottomToTop)
        .Value("TopToBottom", SlideDirection::TopToBottom);
    // Carries what Slider and Scrollbar have in common, the direction, the handle and the event,
    // so that neither repeats them below.
    registry.Component<SlidingControl, Selectable>("Zeph.Engine.SlidingControl")
        .SavedAndBound("Direction", &SlidingControl::Direction, &SlidingControl::SetDirection)
        .SavedAndBound("HandleRect", &SlidingControl::HandleRect, &SlidingControl::SetHandleRect)
        .Saved("OnValueChanged", CallsOf<SlidingControl, &SlidingControl::OnValueChanged>::Get,
            CallsOf<SlidingControl, &SlidingControl::OnValueChanged>::Set)
        .ReadOnlyField("OnValueChanged", &SlidingControl::OnValueChanged);
    // The limits and WholeNumbers are listed ahead of Value, which depends on them.
    // NormalizedValue is a property only: it is another view of the value, and saving both would
    // store the same thing twice.
    registry.Component<Slider, SlidingControl>("Zeph.Engine.Slider")
        .SavedAndBound("MinValue", &Slider::MinValue, &Slider::SetMinValue)
        .SavedAndBound("MaxValue", &Slider::MaxValue, &Slider::SetMaxValue)
        .SavedAndBound("WholeNumbers", &Slider::WholeNumbers, &Slider::SetWholeNumbers)
        .Saved("Value", &Slider::Value, &Slider::SetValueWithoutNotify)
        .Property("Value", &Slider::Value, &Slider::SetValue)
        .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify, {"value"})
        .SavedAndBound("FillRect", &Slider::FillRect, &Slider::SetFillRect)
        .Property("NormalizedValue", &Slider::NormalizedValue, &Slider::SetNormalizedValue);
    // Value and Size are each clamped to 0 to 1 without regard to the other, so here their order
    // doesn't matter. A value of 0.5 with a size of 0.2 puts the handle from 0.4 to 0.6 of the
    // track, whichever is set first.
    registry.Component<Scrollbar, SlidingControl>("Zeph.Engine.Scrollbar")
        .Saved("Value", &Scrollbar::Value, &Scrollbar::SetValueWithoutNotify)
        .Property("Value", &Scrollbar::Value, &Scrollbar::SetValue)
        .Method("SetValueWithoutNotify", &Scrollbar::SetValueWithoutNotify, {"value"})
        .SavedAndBound("Size", &Scrollbar::Size, &Scrollbar::SetSize);
}

void RegisterScrolling(Registry& registry)
{
    // Each enumerator is paired with its name by hand, so a new one needs its own entry here.
    registry.Enum<MovementType>("Zeph.Engine.MovementType")
        .Value("Unrestricted", MovementType::Unrestricted)
        .Value("Elastic", MovementType::Elastic)
        .Value("Clamped", MovementType::Clamped);
    registry.Enum<ScrollbarVisibility>("Zeph.Engine.ScrollbarVisibility")
        .Value("Permanent", ScrollbarVisibility::Permanent)
        .Value("AutoHide", ScrollbarVisibility::AutoHide)
        .Value("AutoHideAndExpandViewport", ScrollbarVisibility::AutoHideAndExpandViewport);
    // The entries from Content to ScrollSensitivity point straight at members, so writing them
    // runs no other code; those from Viewport to VerticalScrollbarSpacing go through setters.
    // Velocity and the normalized positions are bound but not saved, so they aren't part of what
    // is restored.
    registry.Component<ScrollRect, UIBehaviour>("Zeph.Engine.ScrollRect")
        .SavedAndBound("Content", &ScrollRect::Content)
        .SavedAndBound("Horizontal", &ScrollRect::Horizontal)
        .SavedAndBound("Vertical", &ScrollRect::Vertical)
        .SavedAndBound("Movement", &ScrollRect::Movement)
        .SavedAndBound("Elasticity", &ScrollRect::Elasticity)
        .SavedAndBound("Inertia", &ScrollRect::Inertia)
        .SavedAndBound("DecelerationRate", &ScrollRect::DecelerationRate)
        .SavedAndBound("ScrollSensitivity", &ScrollRect::ScrollSensitivity)
        .SavedAndBound("Viewport", &ScrollRect::Viewport, &ScrollRect::SetViewport)
        .SavedAndBound("HorizontalScrollbar", &ScrollRect::HorizontalScrollbar, &ScrollRect::SetHorizontalScrollbar)
        .SavedAndBound("VerticalScrollbar", &ScrollRect::VerticalScrollbar, &ScrollRect::SetVerticalScrollbar)
        .SavedAndBound("HorizontalScrollbarVisibility", &ScrollRect::HorizontalScrollbarVisibility,
            &ScrollRect::SetHorizontalScrollbarVisibility)
        .SavedAndBound("VerticalScrollbarVisibility", &ScrollRect::VerticalScrollbarVisibility,
            &ScrollRect::SetVerticalScrollbarVisibility)
        .SavedAndBound("HorizontalScrollbarSpacing", &ScrollRect::HorizontalScrollbarSpacing,
            &ScrollRect::SetHorizontalScrollbarSpacing)
        .SavedAndBound(
            "VerticalScrollbarSpacing", &ScrollRect::VerticalScrollbarSpacing, &ScrollRect::SetVerticalScrollbarSpacing)
        .Saved("OnValueChanged", CallsOf<ScrollRect, &ScrollRect::OnValueChanged>::Get,
            CallsOf<ScrollRect, &ScrollRect::OnValueChanged>::Set)
        .ReadOnlyField("OnValueChanged", &ScrollRect::OnValueChanged)
        .Field("Velocity", &ScrollRect::Velocity)
        .Property("NormalizedPosition", &ScrollRect::NormalizedPosition, &ScrollRect::SetNormalizedPosition)
        .Property("HorizontalNormalizedPosition", &ScrollRect::HorizontalNormalizedPosition,
            &ScrollRect::SetHorizontalNormalizedPosition)
        .Property("VerticalNormalizedPosition", &ScrollRect::VerticalNormalizedPosition,
            &ScrollRect::SetVerticalNormalizedPosition)
        .Method("StopMovement", &ScrollRect::StopMovement);
}

void RegisterEditing(Registry& registry)
{
    registry.Enum<InputContentType>("Zeph.Engine.InputContentType")
        .Value("Standard", InputContentType::Standard)
        .Value("IntegerNumber", InputContentType::IntegerNumber)
        .Value("DecimalNumber", InputContentType::DecimalNumber)
        .Value("Alphanumeric", InputContentType::Alphanumeric)
        .Value("Password", InputContentType::Password);
    // The names belong to the validator's parameters, in the order of its signature.
    registry.DelegateType<InputValidator>("Zeph.Engine.InputValidator", {"text", "position", "character"});
    // Text is restored without notification, as the other controls' values are, and comes after
    // the limit and content type. OnValidateInput is a field that isn't saved, so a validator has
    // to be assigned again at run time. The caret position and the focus aren't saved either.
    registry.Component<InputField, Selectable>("Zeph.Engine.InputField")
        .SavedAndBound("CharacterLimit", &InputField::CharacterLimit)
        .SavedAndBound("MultiLine", &InputField::MultiLine)
        .SavedAndBound("ReadOnly", &InputField::ReadOnly)
        .SavedAndBound("SelectionColor", &InputField::SelectionColor)
        .SavedAndBound("ContentType", &InputField::ContentType, &InputField::SetContentType)
        .SavedAndBound("TextComponent", &InputField::TextComponent, &InputField::SetTextComponent)
        .SavedAndBound("Placeholder", &InputField::Placeholder, &InputField::SetPlaceholder)
        .Saved("Text", &InputField::GetText, &InputField::SetTextWithoutNotify)
        .Property("Text", &InputField::GetText, &InputField::SetText)
        .Method("SetTextWithoutNotify", &InputField::SetTextWithoutNotify, {"value"})
        .Field("OnValidateInput", &InputField::OnValidateInput)
        .Saved("OnValueChanged", CallsOf<InputField, &InputField::OnValueChanged>::Get,
            CallsOf<InputField, &InputField::OnValueChanged>::Set)
        .ReadOnlyField("OnValueChanged", &InputField::OnValueChanged)
        .Saved("OnEndEdit", CallsOf<InputField, &InputField::OnEndEdit>::Get,
            CallsOf<InputField, &InputField::OnEndEdit>::Set)
        .ReadOnlyField("OnEndEdit", &InputField::OnEndEdit)
        .Property("CaretPosition", &InputField::CaretPosition, &InputField::SetCaretPosition)
        .Property("IsFocused", &InputField::IsFocused)
        .Method("SelectAll", &InputField::SelectAll)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
}

} // namespace

// The one function here that can be called from outside. RegisterButtons goes first because it
// registers Selectable, the base of classes in three of the other functions.
void RegisterControlClasses(Registry& registry)
{
    RegisterButtons(registry);
    RegisterDropdown(registry);
    RegisterSliders(registry);
    RegisterScrolling(registry);
    RegisterEditing(registry);
}

} // namespace Zeph::Engine
