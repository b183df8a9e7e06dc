/*
 * Keeps emoji in the field as brace tags. Pasted text is converted before the base class inserts
 * it, while a typed emoji arrives as two surrogates that Append joins through _highSurrogate.
 * KeyPressed lets the base class erase one character and then removes what is left of a broken
 * tag.
 */
#include "ui/fields/EmojiInputField.h"

#include "base/Regex.h"
#include "base/Unicode.h"
#include "i18n/emoji/Emoji.h"

namespace Zeph {

using namespace Engine;

namespace {

std::vector<RegexMatch> TagsIn(const String& text)
{
    static const Regex tag(R"(\{[0-9A-Za-z][-(0-9A-Za-z)]*(\|\d+){0,2}(##[0-9A-Fa-f]{6})?(#[^=}]*)?(=[^}]*)?\})");
    return tag.Matches(text);
}

} // namespace

String EmojiInputField::ParseEmoji(const String& text)
{
    return I18n::Emoji::Replace(text, UnicodeCodePointToString);
}

String EmojiInputField::UnicodeCodePointToString(const String& emoji)
{
    return I18n::Emoji::Tag(emoji);
}

void EmojiInputField::Append(char16_t character)
{
    // The held half is taken out whatever comes next, so it can pair only with the character that
    // follows it directly.
    const char16_t high = std::exchange(_highSurrogate, Unicode::IsHighSurrogate(character) ? character : 0);
    if (!high || !Unicode::IsLowSurrogate(character))
        return InputField::Append(character);
    const String text = ParseEmoji(GetText() + high + character);
    // This path does not go through the base Append, so it checks ReadOnly and the limit itself.
    // The limit applies to the converted text, in which "{1f600}" counts as seven characters.
    if (!ReadOnly && (CharacterLimit <= 0 || text.Length() <= CharacterLimit))
        Replace(0, GetText().Length(), text);
}

bool EmojiInputField::KeyPressed(const KeyboardEvent& event)
{
    if (event.Key != KeyCode::Backspace || HasSelectedText())
        return InputField::KeyPressed(event);
    // Tags and caret are read before the base class acts, since afterwards the broken tag no
    // longer matches.
    const std::vector<RegexMatch> tags = TagsIn(GetText());
    const int length = GetText().Length();
    const int erased = CaretPosition() - 1;
    InputField::KeyPressed(event);
    // Goes on only if exactly one character and one tag have gone. At the start of the text
    // nothing is erased, so the length test ends it.
    if (GetText().Length() != length - 1 || TagsIn(GetText()).size() + 1 != tags.size())
        return true;
    for (const RegexMatch& tag : tags) {
        if (tag.Index <= erased && erased < tag.Index + tag.Length)
            Replace(tag.Index, tag.Length - 1, {});
    }
    return true;
}

} // namespace Zeph
