#pragma once

#include "engine/canvas/graphics/Image.h"
#include "i18n/text/ZPText.h"
#include "richtext/hypertext/HyperTextParser.h"

namespace Zeph {

/// A text for chat lines and notices, with emoji, images, boxes that the game fills, links and underlines:
///
///     {1f600|30}   {0x02|40#url=icons/star}   {0x03|40|80=key}   {0x01##ff0000#url=text}   <material=u>text</material>
///
/// Emoji are quads of its own mesh, which the emoji material draws: their texture coordinates are raised by ten times
/// the cell and the frame count. Images and boxes are children named "emoji_0", "custom_0" and so on, which are shown
/// one frame after each rebuild and are kept for the next text. Main thread only.
class HyperlinkText : public ZPText {
public:
    using PointerListener = Action<Engine::Vector2>;

    void SetText(const String& text) override;
    float PreferredWidth() override { return PreferredWidthOf(MeasuredOutput()); }
    float PreferredHeight() override { return PreferredHeightOf(MeasuredOutput()); }

    /// Without it there are neither underlines nor hit boxes.
    bool IsDrawUnderLine() const { return _isDrawUnderLine; }
    void SetIsDrawUnderLine(bool draw);

    // With `isClear` each of these replaces the listeners, and without it adds one.

    /// Is given each image with its path, unless `AutoFillEmoji` is set.
    void FillEmoji(const Action<Engine::Ref<Engine::Image>, String>& callback, bool isClear = true);
    /// Is given each custom box with its key.
    void FillCustom(const Action<Engine::Ref<Engine::RectTransform>, String>& callback, bool isClear = true);
    /// Is given the url of a clicked link or picture, and its number among those of the text.
    void SetHyperlinkListener(const Action<int, String>& callback, bool isClear = true);
    void SetOnPopulateMeshOverListener(const Action<>& callback, bool isClear = true);
    /// These are given the local point. An event that nothing listens to goes to the ancestors.
    void SetPointerClickListener(const PointerListener& callback, bool isClear = true);
    void SetPointerDownListener(const PointerListener& callback, bool isClear = true);
    void SetPointerUpListener(const PointerListener& callback, bool isClear = true);

    void OnPointerClick(Engine::PointerEventData& data) override;
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;

    /// The table of `EmojiType`, which is read once for the process; null when the type is empty.
    const EmojiTable* EmojiData() const;

    /// The items and their boxes, as of the last rebuild.
    const HyperTextParser& Parsed() const { return _parsed; }

    /// See `UnderlineInfo::Draw`.
    Engine::Vector2 UnderLineOffset{0.055f, 1.5f};
    /// Loads each image's sprite by its path. A missing one is an error, so this is not for other players' texts.
    bool AutoFillEmoji = false;
    /// Names the assets "Emoji/<Type>/<type>_config" and "_mat". A change takes effect at the next enable or text.
    String EmojiType = "Default";

    /// Called with the path and 1 before every asset that is loaded.
    static inline Action<String, int> CounterFunc;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPopulateMesh(Engine::MeshBuilder& toFill) override;

private:
    using InlineObjects = std::vector<Engine::Ref<Engine::RectTransform>>;

    String ConfigPath(StringView suffix) const;
    void CheckEmojiMaterial();
    void ParseInto(HyperTextParser& parser) const;
    const String& MeasuredOutput() const;
    void ResetField();

    void PlacePictures(Engine::MeshBuilder& toFill);
    void ComputeBoundsInfo(const Engine::MeshBuilder& toFill);
    void DrawUnderLine(Engine::MeshBuilder& toFill);

    Engine::Routine ShowImages();
    void FillImage(const EmojiInfo& item);
    Engine::Ref<Engine::RectTransform> ShowObject(InlineObjects& objects, StringView name, const EmojiInfo& item);

    std::optional<Engine::Vector2> LocalPoint(const Engine::PointerEventData& data) const;
    void ClickLinkAt(Engine::Vector2 point);

    HyperTextParser _parsed;
    bool _hasEmoji = false;
    bool _isDrawUnderLine = true;
    /// The type whose material is loaded; none before the first text.
    std::optional<String> _loadedEmojiType;
    Engine::Ref<Engine::Material> _emojiMaterial;

    Engine::RoutineHandle _imageRoutine;
    InlineObjects _images;
    InlineObjects _rects;

    Action<Engine::Ref<Engine::Image>, String> _emojiFillHandler;
    Action<Engine::Ref<Engine::RectTransform>, String> _customFillHandler;
    Action<int, String> _hyperlinkClickEvent;
    Action<> _onPopulateMeshOverEvent;
    PointerListener _pointerClickEvent;
    PointerListener _pointerDownEvent;
    PointerListener _pointerUpEvent;
};

} // namespace Zeph
