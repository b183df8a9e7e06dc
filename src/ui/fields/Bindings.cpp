/*
 * Registers the input-field components with the reflection registry: their names, their base
 * classes, and the members that are saved or exposed.
 */
#include "ui/fields/Bindings.h"

#include "engine/canvas/Bindings.h"
#include "engine/reflect/Registry.h"
#include "ui/fields/EmojiInputField.h"
#include "ui/fields/InputFieldLimit.h"
#include "ui/fields/TouchKeyboardInputField.h"

namespace Zeph {

using namespace Engine;

void RegisterFieldBindings(Registry& registry)
{
    // Brings in the canvas bindings first, as the components below name InputField as their base.
    registry.Include(RegisterCanvasBindings);

    // The strings are independent of the C++ member names, so renaming a member must leave them as
    // they are; "_emojiFileter" has to keep its spelling to match data saved under it.
    registry.Component<InputFieldLimit>("InputFieldLimit")
        .Saved("_charLimit", &InputFieldLimit::CharLimit)
        .Saved("_emojiFileter", &InputFieldLimit::EmojiFilter);
    registry.Component<EmojiInputField, InputField>("EmojiInputField");
    registry.Component<TouchKeyboardInputField, InputField>("TouchKeyboardInputField")
        .Field("onKeyboardHeightChange", &TouchKeyboardInputField::onKeyboardHeightChange)
        .Field("onKeyboardClose", &TouchKeyboardInputField::onKeyboardClose);
}

} // namespace Zeph
