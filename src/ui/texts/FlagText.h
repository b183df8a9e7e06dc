#pragma once

#include "engine/canvas/graphics/Text.h"
#include "engine/render/Camera.h"

namespace Zeph {

/// Draws a text into a small texture, once each time it is enabled, and hands that to the mesh renderer on its object
/// as "_Texture_text". Main thread only.
///
/// It draws with the template "PFB_flag_text": a camera, with the text on its first child's first child.
class FlagText final : public Engine::Component {
public:
    /// A change after the frame in which the component was enabled shows when it is enabled again.
    const String& TextStr() const { return _textStr; }
    void SetTextStr(const String& text);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine DropInstanceWhenDrawn();
    void DropInstance();

    String _textStr;
    Engine::Ref<Engine::RenderTexture> _texture;
    /// Of the template, until it has been drawn.
    Engine::Ref<Engine::SceneObject> _instance;
    Engine::Ref<Engine::Text> _text;
};

} // namespace Zeph
