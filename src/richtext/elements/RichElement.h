#pragma once

#include "engine/canvas/graphics/Text.h"

namespace Zeph {

/// `RichSpace` is a line break. A link's character is `RichText` too, once it is laid out.
enum class RichType { RichSpace, RichText, RichImage, RichTab, RichHttp };

/// What an element can make by itself. Scripts depend on the spelling of `HelpHttlp`.
enum class HelpRichType { HelpSpace, HelpTab, HelpHttlp };

/// One character, image, tab stop or line break of a rich text, and the scene object that shows it. A step that needs
/// a component that the object lacks throws. Main thread only.
class RichElement {
public:
    RichElement() = default;
    explicit RichElement(const Engine::Ref<Engine::SceneObject>& parent) : _parent(parent) {}

    Engine::Ref<Engine::SceneObject> Create(HelpRichType type);
    /// Adopts an object. The name of its component decides the kind.
    Engine::Ref<Engine::SceneObject> Create(
        const Engine::Ref<Engine::SceneObject>& instance, const String& componentType);
    /// Makes an object with a component of that class. In C# this is `Create<T>`.
    Engine::Ref<Engine::SceneObject> CreateWith(const Engine::ClassInfo& componentType);

    /// Knows "Text", "ZPText" and "Image"; any other name changes nothing.
    void SetRichTypeByName(const String& componentName);

    /// Gives `parent` what a link's character needs: a text, and a child for the underline.
    void AddHttpUnderLine(const Engine::Ref<Engine::SceneObject>& parent) const;

    void AttachParent(const Engine::Ref<Engine::SceneObject>& parent);
    void SetAnchorPoint(Engine::Vector2 vecMin, Engine::Vector2 vecMax);
    void SetDeltaSize(Engine::Vector2 size) { _tf->SetSizeDelta(size); }
    Engine::Vector2 GetDeltaSize() const { return _tf->SizeDelta(); }
    void SetPosition(Engine::Vector3 pos) { _tf->SetLocalPosition(pos); }
    void SetActive(bool active) { _instance->SetActive(active); }

    /// Its place among the elements of its segment.
    void SetPos(int pos) { _pos = pos; }
    int GetPos() const { return _pos; }

    Engine::Ref<Engine::SceneObject> GetParent() const { return _parent; }
    Engine::Ref<Engine::SceneObject> GetMe() const { return _instance; }
    RichType GetRichElementType() const { return _richType; }
    /// Null when the object has none.
    Engine::Ref<Engine::Text> GetText() const;
    /// That of its text.
    Engine::Vector2 PreferredSize() const;

    void SetText(const String& text, bool isRaycast);
    void SetHttpText(const String& text);
    void SetTextFontSize(int fontSize);
    void SetTextAlignment(Engine::TextAnchor anchor) { RequireText()->SetAlignment(anchor); }
    /// Reads the last six hexadecimal digits.
    void SetTextColor(const String& hexColor);

    /// The sprite must exist.
    void SetSprite(const String& path, bool isRaycast);

    /// Reads the first six hexadecimal digits.
    void SetHttpUnderlineColor(const String& hexColor);
    /// Fits the underline to the element's size, now and after `adjustSize`.
    void AutoLayoutHttp();
    /// Replaces whatever a click did before, since the object may have served another link.
    void SetHttpCallback(const Action<>& callback);
    void Jump2Url(const String& /*url*/) const {}

    /// Takes `scale` off an image's height or a character's font size, unless nothing would be left.
    void adjustSize(int scale);

    /// Transparent black for a text that is no colour.
    static Engine::Color HTML_TO_RGBA(const String& htmlString);

    /// Called with the path and 1 after every sprite that is loaded.
    static inline Action<String, int> CounterFunc;

private:
    Engine::Ref<Engine::Text> RequireText() const;

    Engine::Ref<Engine::SceneObject> _parent;
    Engine::Ref<Engine::SceneObject> _instance;
    Engine::Ref<Engine::RectTransform> _tf;
    RichType _richType = RichType::RichSpace;
    int _fontSize = 0;
    int _pos = 0;
    bool _hasUnderline = false;
};

} // namespace Zeph
