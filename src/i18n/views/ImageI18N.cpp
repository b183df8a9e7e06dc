/*
 * Replaces an image's sprite by the first version that a shared list of loaders gives for the
 * target language. Enabling reaches SetSprite through OnLocalize, which does nothing when that
 * language is already applied.
 */
#include "i18n/views/ImageI18N.h"

#include "engine/object/SceneObject.h"

#include <algorithm>

namespace Zeph::I18n {
namespace {

std::vector<ImageI18N::SpriteLoader> loaders;

} // namespace

const std::vector<ImageI18N::SpriteLoader>& ImageI18N::SpriteLoaders()
{
    return loaders;
}

void ImageI18N::AddSpriteLoaderToFront(const SpriteLoader& spriteLoader)
{
    loaders.insert(loaders.begin(), spriteLoader);
}

void ImageI18N::AddSpriteLoaderToBack(const SpriteLoader& spriteLoader)
{
    loaders.push_back(spriteLoader);
}

void ImageI18N::RemoveSpriteLoader(const SpriteLoader& spriteLoader)
{
    if (const auto found = std::find(loaders.begin(), loaders.end(), spriteLoader); found != loaders.end())
        loaders.erase(found);
}

void ImageI18N::ClearSpriteLoaders()
{
    loaders.clear();
}

void ImageI18N::OnLocalize(bool force, const std::optional<String>& langCode)
{
    const String& code = langCode ? *langCode : TargetLangCode;
    // With force, an inactive component and a language that is already applied are handled too; an
    // empty code still ends the call.
    if (code.IsEmpty() || (!force && (!IsActiveAndEnabled() || CurrentLangCode == code)))
        return;
    SetSprite(GetImage().GetSprite());
}

void ImageI18N::SetSprite(const Engine::Ref<Engine::Sprite>& sprite)
{
    if (!sprite)
        return;
    // Goes over a copy, so that a loader may add or remove loaders while it runs.
    for (const SpriteLoader& loader : std::vector(loaders)) {
        if (const Engine::Ref<Engine::Sprite> localized = loader(TargetLangCode, sprite)) {
            GetImage().SetSprite(localized);
            CurrentLangCode = TargetLangCode;
            return;
        }
    }
    // CurrentLangCode keeps its old value here, as it records only languages for which a loader
    // had a sprite.
    if (DefaultSprite)
        GetImage().SetSprite(DefaultSprite);
}

Engine::Image& ImageI18N::GetImage()
{
    if (!_image)
        _image = GetSceneObject()->GetComponent<Engine::Image>();
    if (!_image)
        _image = GetSceneObject()->AddComponent<Engine::Image>();
    return *_image;
}

} // namespace Zeph::I18n
