#pragma once

#include "engine/canvas/controls/Selectable.h"
#include "engine/canvas/editing/InputFieldView.h"
#include "engine/input/KeyboardEvent.h"

namespace Zeph::Engine {

/// What may be typed. A password shows as asterisks and cannot be copied.
enum class InputContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };

/// Given the text, the place and a typed character, returns the character to insert, or 0 to refuse it.
using InputValidator = Delegate<char16_t(String, int, char16_t), struct InputValidatorName>;

/// A text that the user edits. Editing begins when it is selected, and ends with the selection, with escape, which
/// takes the changes back, or on a single line with return. Positions count UTF-16 units.
class InputField : public Selectable,
                   public IUpdateSelectedHandler,
                   public IPointerClickHandler,
                   public ISubmitHandler,
                   public IDragHandler {
public:
    /// Setting cuts the text to the character limit and to one line where that applies, but does not validate it.
    const String& GetText() const { return _text; }
    void SetText(const String& text);
    void SetTextWithoutNotify(const String& text);

    /// Shows the part of the text that fits around the caret.
    Ref<Text> TextComponent() const { return _textComponent; }
    void SetTextComponent(const Ref<Text>& text);

    /// Shown while the text is empty.
    Ref<Graphic> Placeholder() const { return _placeholder; }
    void SetPlaceholder(const Ref<Graphic>& placeholder);

    InputContentType ContentType() const { return _contentType; }
    void SetContentType(InputContentType type);

    /// Setting it leaves nothing selected.
    int CaretPosition() const { return _caret; }
    void SetCaretPosition(int position) { SetSelection(position, position); }

    void SetSelection(int anchor, int caret);
    void SelectAll() { SetSelection(0, _text.Length()); }

    bool IsFocused() const { return _focused; }

    /// Selects the field and begins editing, with the caret at the end.
    void ActivateInputField();
    void DeactivateInputField();

    void OnUpdateSelected(BaseEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    /// Takes the click, so that it does not reach what holds the field.
    void OnPointerClick(PointerEventData&) override {}
    void OnDrag(PointerEventData& data) override;
    void OnSubmit(BaseEventData&) override { ActivateInputField(); }
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;

    /// The most units that the text takes; 0 or less is no limit.
    int CharacterLimit = 0;
    bool MultiLine = false;
    bool ReadOnly = false;
    Color SelectionColor{0.66f, 0.81f, 1, 0.5f};
    /// Asked about each typed or pasted character that the content type allows.
    InputValidator OnValidateInput;
    Event<String> OnValueChanged;
    Event<String> OnEndEdit;

protected:
    /// Inserts pasted text, character by character.
    virtual void Append(const String& text);

    /// Inserts one character in place of the selection, if it passes. A surrogate never does.
    virtual void Append(char16_t character);

    /// Handles one key, and returns false when it ends the editing.
    virtual bool KeyPressed(const KeyboardEvent& event);

    /// Puts `text` in place of a range and the caret after it, and raises the change.
    void Replace(int start, int length, const String& text);

    bool HasSelectedText() const { return _anchor != _caret; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    int SelectionStart() const { return std::min(_anchor, _caret); }
    int SelectionLength() const { return std::abs(_caret - _anchor); }
    char16_t Validate(char16_t character) const;
    void Shortcut(KeyCode key);
    void Erase(int direction);
    void MoveCaret(const KeyboardEvent& event);
    int PositionBeside(int direction) const;
    void UpdateLabel();

    String _text;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    InputContentType _contentType = InputContentType::Standard;
    int _caret = 0;
    int _anchor = 0;
    bool _focused = false;
    String _textBeforeEditing;
    String _composition;
    InputFieldView _view;
    bool _labelIsStale = true;
};

} // namespace Zeph::Engine
