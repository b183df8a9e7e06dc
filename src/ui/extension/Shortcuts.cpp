/*
 * Wraps common steps on toggles, input fields, images and sprites into single calls. The toggle
 * functions work on its transform or, through LabelOf, on the text of its "Label" child. The gray
 * functions swap materials loaded from ZPResources, and GetLocalization looks a text up in the
 * language table.
 */
#include "ui/extension/Shortcuts.h"

#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/editing/InputField.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/render/material/Shader.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "i18n/Lang.h"
#include "resources/ZPResources.h"
#include "ui/extension/ComponentCache.h"
#include "ui/extension/Placement.h"

namespace Zeph::UguiExtension {

using namespace Engine;

namespace {

Text& LabelOf(const Ref<Toggle>& toggle)
{
    return *GetComponentCache<Text>(toggle->GetSceneObject(), false, "Label");
}

} // namespace

void SetActive(const Ref<Toggle>& toggle, bool active)
{
    toggle->GetSceneObject()->SetActive(active);
}

void SetAnchorPosY(const Ref<Toggle>& toggle, float y)
{
    SetAnchorPosY(toggle->GetTransform(), y);
}

void AddAnchorPosY(const Ref<Toggle>& toggle, float y)
{
    SetAnchorPosY(toggle, AnchoredPosition(toggle->GetTransform()).y + y);
}

void SetText(const Ref<Toggle>& toggle, const String& text)
{
    LabelOf(toggle).SetText(text);
}

// Joins what precedes startIndex, the new text and what follows endIndex: in "abcdef", replacing 1
// to 2 with "X" gives "aXdef". The length test comes before endIndex + 1 is computed, so the
// default INT_MAX does not overflow and simply drops the rest.
void ReplaceText(const Ref<Toggle>& toggle, const String& text, int startIndex, int endIndex)
{
    const String& old = LabelOf(toggle).GetText();
    SetText(toggle,
        old.Substring(0, startIndex) + text + (endIndex < old.Length() ? old.Substring(endIndex + 1) : String()));
}

void SetPlaceholderText(const Ref<InputField>& input, const String& placeholder)
{
    input->Placeholder().As<Text>()->SetText(placeholder);
}

void SetGameObjectGray(const Ref<SceneObject>& gameobject)
{
    // A null object is accepted and ignored.
    if (!gameobject)
        return;
    for (const Ref<Component>& image : GetComponentCacheListInChildren(ClassOf<Image>(), gameobject))
        image.As<Image>()->SetMaterial(ZPResources::Load<Material>("mat_ui_gray"));
}

void SetGray(const Ref<SpriteRenderer>& spr, bool isGray, float range)
{
    const Ref<Material> current = spr->SharedMaterial();
    // A sprite that already uses the gray shader keeps its material, so repeated calls do not
    // create a new one each time. Any other sprite gets its own copy of the loaded material, so
    // its saturation can differ from that of other sprites.
    if (!current || current->GetShader()->Name() != "Sprite/SpriteGray")
        spr->SetMaterial(New<Material>(ZPResources::Load<Material>("mat_sprite_gray")));
    // Turning gray off sets the saturation back to 1 and leaves the gray material in place; range
    // is ignored then.
    spr->GetMaterial()->SetFloat("_Saturation", isGray ? range : 1);
}

String GetLocalization(const String& content)
{
    const String translation = I18n::Lang::Get(content);
    return translation.IsEmpty() ? content : translation;
}

} // namespace Zeph::UguiExtension
