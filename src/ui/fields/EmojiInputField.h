#pragma once

#include "engine/canvas/editing/InputField.h"

namespace Zeph {

/// An input field that turns emoji into brace tags, such as "{1f600}", and deletes a tag as a whole.
///
/// A pasted emoji goes in at the caret; one that is typed as two surrogates goes to the end of the text.
class EmojiInputField : public Engine::InputField {
protected:
    /// The text with every emoji replaced by its tag.
    static String ParseEmoji(const String& text);

    /// The tag of one emoji.
    static String UnicodeCodePointToString(const String& emoji);

    void Append(const String& text) override { InputField::Append(ParseEmoji(text)); }
    void Append(char16_t character) override;
    bool KeyPressed(const Engine::KeyboardEvent& event) override;

private:
    /// The first half of a pair that waits for its second, or 0.
    char16_t _highSurrogate = 0;
};

} // namespace Zeph
