#include "engine/canvas/editing/InputField.h"

#include "base/Unicode.h"
#include "engine/input/Clipboard.h"

namespace Zeph::Engine {
namespace {

bool IsInsidePair(const String& text, int position)
{
    return position > 0 && position < text.Length() && Unicode::IsLowSurrogate(text[position]) &&
        Unicode::IsHighSurrogate(text[position - 1]);
}

/// `text` is without the selection that the character replaces.
bool Allows(InputContentType type, const String& text, int position, char16_t character)
{
    if (type == InputContentType::Alphanumeric)
        return character < 0x80 && Unicode::IsLetterOrDigit(character);
    if (type != InputContentType::IntegerNumber && type != InputContentType::DecimalNumber)
        return true;
    if (position == 0 && text.StartsWith('-'))
        return false;
    if (character == '.')
        return type == InputContentType::DecimalNumber && !text.Contains('.');
    return Unicode::IsAsciiDigit(character) || (character == '-' && position == 0);
}

} // namespace

void InputField::SetText(const String& text)
{
    const String before = _text;
    SetTextWithoutNotify(text);
    if (_text != before)
        OnValueChanged.Invoke(String(_text));
}

void InputField::SetTextWithoutNotify(const String& text)
{
    _text = MultiLine ? text : text.Replace('\n', u"");
    if (CharacterLimit > 0 && _text.Length() > CharacterLimit)
        _text = _text.Remove(CharacterLimit - IsInsidePair(_text, CharacterLimit));
    SetSelection(_anchor, _caret);
    UpdateLabel();
}

void InputField::SetTextComponent(const Ref<Text>& text)
{
    _textComponent = text;
    _labelIsStale = true;
}

void InputField::SetPlaceholder(const Ref<Graphic>& placeholder)
{
    _placeholder = placeholder;
    _labelIsStale = true;
}

void InputField::SetContentType(InputContentType type)
{
    _contentType = type;
    UpdateLabel();
}

void InputField::SetSelection(int anchor, int caret)
{
    const auto limit = [this](int position) {
        position = std::clamp(position, 0, _text.Length());
        return position + IsInsidePair(_text, position);
    };
    _anchor = limit(anchor);
    _caret = limit(caret);
    _labelIsStale = true;
}

void InputField::ActivateInputField()
{
    if (_focused || !IsInteractable())
        return;
    _focused = true;
    _textBeforeEditing = _text;
    SetCaretPosition(_text.Length());
    Select();
}

void InputField::DeactivateInputField()
{
    if (!std::exchange(_focused, false))
        return;
    _composition.Clear();
    SetCaretPosition(_caret);
    UpdateLabel();
    if (Input::TextEntryEnded)
        Input::TextEntryEnded();
    OnEndEdit.Invoke(String(_text));
}

void InputField::OnUpdateSelected(BaseEventData& data)
{
    if (!IsInteractable())
        DeactivateInputField();
    if (!_focused)
        return;
    data.Used = true;
    for (const KeyboardEvent& event : Input::KeyboardEvents()) {
        if (!_focused)
            break;
        if (event.Type == KeyboardEvent::Kind::Text) {
            _composition.Clear();
            for (const char16_t unit : event.Text)
                Append(unit);
        } else if (event.Type == KeyboardEvent::Kind::Command) {
            if (event.Text == "SelectAll")
                SelectAll();
        } else if (_composition.IsEmpty() && !KeyPressed(event)) {
            // During a composition the keys are the input method's.
            DeactivateInputField();
        }
    }
    if (_focused && !ReadOnly && Assign(_composition, Input::Composition()))
        _labelIsStale = true;
}

void InputField::OnPointerDown(PointerEventData& data)
{
    if (!Accepts(data))
        return;
    const int position = _view.PositionAt(data.Position, data.PressEventCamera);
    Selectable::OnPointerDown(data);
    ActivateInputField();
    SetCaretPosition(position);
}

void InputField::OnDrag(PointerEventData& data)
{
    if (_focused && Accepts(data))
        SetSelection(_anchor, _view.PositionAt(data.Position, data.PressEventCamera));
}

void InputField::OnSelect(BaseEventData& data)
{
    Selectable::OnSelect(data);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& data)
{
    Selectable::OnDeselect(data);
    DeactivateInputField();
}

void InputField::Append(const String& text)
{
    for (const char16_t unit : text)
        Append(unit);
}

void InputField::Append(char16_t character)
{
    const bool printable = !Unicode::IsControl(character) || (character == '\n' && MultiLine);
    const bool full = CharacterLimit > 0 && _text.Length() - SelectionLength() >= CharacterLimit;
    if (ReadOnly || full || !printable || Unicode::IsSurrogate(character))
        return;
    if (const char16_t accepted = Validate(character))
        Replace(SelectionStart(), SelectionLength(), String::Repeat(accepted, 1));
}

bool InputField::KeyPressed(const KeyboardEvent& event)
{
    switch (event.Key) {
    case KeyCode::Escape:
        SetText(_textBeforeEditing);
        return false;
    case KeyCode::Return:
        Append(u'\n');
        return MultiLine;
    case KeyCode::Backspace:
    case KeyCode::Delete:
        Erase(event.Key == KeyCode::Delete ? 1 : -1);
        return true;
    default:
        if (event.Modifiers.Control)
            Shortcut(event.Key);
        MoveCaret(event);
        return true;
    }
}

void InputField::Replace(int start, int length, const String& text)
{
    _text = _text.Remove(start, length).Insert(start, text);
    SetCaretPosition(start + text.Length());
    OnValueChanged.Invoke(String(_text));
}

void InputField::OnEnable()
{
    Selectable::OnEnable();
    _labelIsStale = true;
}

void InputField::OnDisable()
{
    DeactivateInputField();
    _view.HideCaret();
    Selectable::OnDisable();
}

void InputField::LateUpdate()
{
    if (_labelIsStale || (_textComponent && !_view.StillFits(*_textComponent)))
        UpdateLabel();
    if (_focused)
        _view.Blink();
}

char16_t InputField::Validate(char16_t character) const
{
    const String rest = _text.Remove(SelectionStart(), SelectionLength());
    if (!Allows(_contentType, rest, SelectionStart(), character))
        return 0;
    return OnValidateInput ? OnValidateInput(rest, SelectionStart(), character) : character;
}

void InputField::Shortcut(KeyCode key)
{
    if (key == KeyCode::A)
        SelectAll();
    else if (key == KeyCode::V)
        Append(Clipboard::Text());
    if ((key != KeyCode::C && key != KeyCode::X) || !HasSelectedText() || _contentType == InputContentType::Password)
        return;
    Clipboard::SetText(_text.Substring(SelectionStart(), SelectionLength()));
    if (key == KeyCode::X)
        Erase(0);
}

void InputField::Erase(int direction)
{
    if (ReadOnly)
        return;
    if (!HasSelectedText())
        _anchor = PositionBeside(direction);
    if (HasSelectedText())
        Replace(SelectionStart(), SelectionLength(), {});
}

void InputField::MoveCaret(const KeyboardEvent& event)
{
    const bool collapses = HasSelectedText() && !event.Modifiers.Shift;
    int position = 0;
    switch (event.Key) {
    case KeyCode::LeftArrow:
        position = collapses ? SelectionStart() : PositionBeside(-1);
        break;
    case KeyCode::RightArrow:
        position = collapses ? SelectionStart() + SelectionLength() : PositionBeside(1);
        break;
    case KeyCode::UpArrow:
    case KeyCode::DownArrow:
        UpdateLabel();
        position = _view.PositionOnLineBeside(_caret, event.Key == KeyCode::UpArrow ? -1 : 1);
        break;
    case KeyCode::Home:
        break;
    case KeyCode::End:
        position = _text.Length();
        break;
    default:
        return;
    }
    SetSelection(event.Modifiers.Shift ? _anchor : position, position);
}

int InputField::PositionBeside(int direction) const
{
    const int position = std::clamp(_caret + direction, 0, _text.Length());
    return IsInsidePair(_text, position) ? position + direction : position;
}

void InputField::UpdateLabel()
{
    _labelIsStale = !IsActive();
    if (_labelIsStale)
        return;
    InputFieldView::Content content{_text.Insert(_caret, _composition), _anchor, _caret};
    if (!_composition.IsEmpty()) {
        content.Anchor = _caret;
        content.Caret += _composition.Length();
    }
    if (_contentType == InputContentType::Password)
        content.Text = String::Repeat(u'*', content.Text.Length());
    content.MultiLine = MultiLine;
    content.Focused = _focused;
    content.SelectionColor = SelectionColor;

    if (_placeholder)
        _placeholder->SetEnabled(content.Text.IsEmpty());
    if (_textComponent)
        _view.Show(_textComponent, content);
    if (_focused && !ReadOnly && Input::TextEntryRequested)
        Input::TextEntryRequested(_view.CaretOnScreen());
}

} // namespace Zeph::Engine
