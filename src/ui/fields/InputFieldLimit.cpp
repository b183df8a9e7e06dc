/*
 * Hooks a validator into the input field when the component awakes, creating the field if there is
 * none. The validator asks Accepts about each character and answers 0 to refuse it.
 */
#include "ui/fields/InputFieldLimit.h"

#include "base/Unicode.h"
#include "engine/canvas/editing/InputField.h"

namespace Zeph {

using namespace Engine;

namespace {

// With a limit of 40, twenty ideographs fit, or forty Latin letters.
int WeightOf(char16_t unit)
{
    return unit >= 0x4E00 && unit <= 0x9FBA ? 2 : 1;
}

bool IsDingbat(char16_t unit)
{
    return unit >= 0x2702 && unit <= 0x27B0;
}

} // namespace

void InputFieldLimit::Awake()
{
    const Ref<InputField> field = GetSceneObject()->GetOrAddComponent<InputField>();
    // The field's own limit counts units, and each unit weighs at least 1, so it is never stricter
    // than the weighted one.
    field->CharacterLimit = CharLimit;
    if (CharLimit <= 0)
        return;
    // Merely combining the delegates would drop the earlier validator's answer.
    field->OnValidateInput = [self = Ref<InputFieldLimit>(this), earlier = field->OnValidateInput](
                                 const String& text, int position, char16_t character) -> char16_t {
        // The earlier validator goes first and may alter the character; the budget is then checked
        // against its answer.
        if (earlier)
            character = earlier(text, position, character);
        return !self || self->Accepts(text, character) ? character : 0;
    };
}

bool InputFieldLimit::Accepts(const String& text, char16_t character) const
{
    if (Unicode::IsSurrogate(character) || (EmojiFilter && IsDingbat(character)))
        return false;
    // The new character is weighed along with the text already there, so a result equal to the
    // limit still fits.
    int64_t weight = WeightOf(character);
    for (const char16_t unit : text)
        weight += WeightOf(unit);
    return weight <= CharLimit;
}

} // namespace Zeph
