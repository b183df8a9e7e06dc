#pragma once

#include "engine/canvas/graphics/Image.h"

namespace Zeph::I18n {

/// Swaps the sprite of its object's image for the target language's version, each time it is enabled.
/// Main thread only.
class ImageI18N : public Engine::Component {
public:
    /// Gives a language's version of a sprite, or none.
    using SpriteLoader = Func<Engine::Ref<Engine::Sprite>, String, Engine::Ref<Engine::Sprite>>;

    static inline String TargetLangCode = "zh";

    /// Asked in order, until one has a sprite.
    static const std::vector<SpriteLoader>& SpriteLoaders();
    static void AddSpriteLoaderToFront(const SpriteLoader& spriteLoader);
    static void AddSpriteLoaderToBack(const SpriteLoader& spriteLoader);
    static void RemoveSpriteLoader(const SpriteLoader& spriteLoader);
    static void ClearSpriteLoaders();

    /// `langCode` only decides whether there is work to do; the loaders are asked for the target language.
    void OnLocalize(bool force = false, const std::optional<String>& langCode = {});

    /// Shows the target language's version of `sprite`, or else the default sprite.
    void SetSprite(const Engine::Ref<Engine::Sprite>& sprite);

    /// The language whose sprite is shown.
    String CurrentLangCode = "zh";
    Engine::Ref<Engine::Sprite> DefaultSprite;

protected:
    void OnEnable() override { OnLocalize(); }
    void Start() override { OnLocalize(); }

private:
    Engine::Image& GetImage();

    Engine::Ref<Engine::Image> _image;
};

} // namespace Zeph::I18n
