/*
 * Renders a string off screen. Enabling creates a texture, sets it on the renderer and
 * instantiates a camera template that targets it; at the end of that frame a routine drops the
 * instance, while the texture stays until disabling. The template is shared by all components
 * through one file-level reference.
 */
#include "ui/texts/FlagText.h"

#include "engine/object/Instantiate.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "resources/ZPResources.h"

namespace Zeph {

using namespace Engine;

namespace {

constexpr int TextureSize = 64;

Ref<SceneObject> sharedTemplate;

} // namespace

void FlagText::SetTextStr(const String& text)
{
    // Kept even when no text object is live, since OnEnable hands it to the next instance.
    _textStr = text;
    if (_text)
        _text->SetText(text);
}

void FlagText::Awake()
{
    if (!sharedTemplate)
        sharedTemplate = ZPResources::LoadPrefab("PFB_flag_text");
}

void FlagText::OnEnable()
{
    if (!sharedTemplate)
        return;
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    _texture = New<RenderTexture>(TextureSize, TextureSize, 0, TextureFormat::ARGB4444);
    MaterialPropertyBlock block;
    // Read first, so that other properties in the block survive the write back.
    renderer->GetPropertyBlock(block);
    block.SetTexture("_Texture_text", _texture);
    renderer->SetPropertyBlock(block);

    _instance = Instantiate(sharedTemplate);
    _instance->GetComponent<Camera>()->TargetTexture = _texture;
    _text = _instance->GetTransform()->GetChild(0)->GetChild(0)->GetComponent<Text>();
    _text->SetText(_textStr);
    StartRoutine(DropInstanceWhenDrawn());
}

void FlagText::OnDisable()
{
    // Disabling may come before the end of the frame, so the routine is stopped and its work done
    // here.
    StopAllRoutines();
    DropInstance();
    Destroy(std::exchange(_texture, nullptr));
}

Routine FlagText::DropInstanceWhenDrawn()
{
    co_await EndOfFrame();
    DropInstance();
}

// May run twice for one enabling, from the routine and from OnDisable; the second time both
// references are already null.
void FlagText::DropInstance()
{
    // Until it is gone its camera would draw on the screen.
    if (_instance)
        _instance->SetActive(false);
    Destroy(std::exchange(_instance, nullptr));
    _text = nullptr;
}

} // namespace Zeph
