/*
 * Parses the raw text into output text and lists of items, lets the base class build a mesh from
 * that output, and then edits the mesh's vertices in place. Emoji quads get atlas coordinates,
 * links and spans get boxes and underlines, and the quads of images and custom boxes only lend
 * their place to child objects, which a routine shows a frame later. Clicks are tested against the
 * boxes of the last rebuild. Measuring parses the same text with a parser of its own, so it leaves
 * the items of the current mesh alone. The steps of a rebuild depend on each other's vertices and
 * must keep their order.
 */
#include "richtext/hypertext/HyperlinkText.h"

#include "base/Format.h"
#include "engine/assets/TextAsset.h"
#include "engine/canvas/RectUtility.h"
#include "i18n/emoji/Emoji.h"
#include "resources/ZPResources.h"

#include <algorithm>

namespace Zeph {

using namespace Engine;

namespace {

/// How far pictures hang below the baseline, as a share of the font size.
constexpr float PictureDrop = 0.1f;
/// The emoji shader divides by the same number.
constexpr float CellStep = 10;

template <class T>
Ref<T> LoadAssets(const String& loadPath)
{
    if (HyperlinkText::CounterFunc)
        HyperlinkText::CounterFunc(loadPath, 1);
    return ZPResources::Load<T>(loadPath);
}

// Clearing is an assignment, so an empty callback passed with it leaves no listener, and pointer
// events then go on as if none had been set.
template <class Listener>
void Listen(Listener& listeners, const Listener& callback, bool isClear)
{
    if (isClear)
        listeners = callback;
    else
        listeners += callback;
}

bool HoldsEmoji(StringView text)
{
    while (!text.empty() && I18n::Emoji::MatchLength(text) == 0)
        text.remove_prefix(1);
    return !text.empty();
}

bool IsObject(const EmojiInfo& item)
{
    return item.type != MatchType::Emoji;
}

/// The generator gives every unit of the output text a quad, so each item has one.
std::span<Vertex> QuadOf(const EmojiInfo& item, MeshBuilder& mesh)
{
    // Four vertices per unit, counted from the "<" of the item's tag: an item at index 5 owns
    // vertices 20 to 23.
    return mesh.Vertices().subspan(4 * static_cast<size_t>(item.index), 4);
}

} // namespace

void HyperlinkText::SetText(const String& text)
{
    // Also for an unchanged text, which a template or a translation may have stored directly.
    _hasEmoji = HoldsEmoji(text);
    // An empty text skips the material check below, so a component that never shows anything loads
    // no material.
    ZPText::SetText(text);
    if (!text.IsEmpty())
        CheckEmojiMaterial();
}

// Boxes and underlines are made while the mesh is built, so a change shows only after a rebuild,
// and links cannot be hit until then.
void HyperlinkText::SetIsDrawUnderLine(bool draw)
{
    if (Assign(_isDrawUnderLine, draw))
        SetVerticesDirty();
}

void HyperlinkText::FillEmoji(const Action<Ref<Image>, String>& callback, bool isClear)
{
    Listen(_emojiFillHandler, callback, isClear);
}

void HyperlinkText::FillCustom(const Action<Ref<RectTransform>, String>& callback, bool isClear)
{
    Listen(_customFillHandler, callback, isClear);
}

void HyperlinkText::SetHyperlinkListener(const Action<int, String>& callback, bool isClear)
{
    Listen(_hyperlinkClickEvent, callback, isClear);
}

void HyperlinkText::SetOnPopulateMeshOverListener(const Action<>& callback, bool isClear)
{
    Listen(_onPopulateMeshOverEvent, callback, isClear);
}

void HyperlinkText::SetPointerClickListener(const PointerListener& callback, bool isClear)
{
    Listen(_pointerClickEvent, callback, isClear);
}

void HyperlinkText::SetPointerDownListener(const PointerListener& callback, bool isClear)
{
    Listen(_pointerDownEvent, callback, isClear);
}

void HyperlinkText::SetPointerUpListener(const PointerListener& callback, bool isClear)
{
    Listen(_pointerUpEvent, callback, isClear);
}

// The event is passed on only when nobody could want it: no click listener, and either no link
// listener or no link in the text. With both a link listener and a link, a click beside the link
// still ends here.
void HyperlinkText::OnPointerClick(PointerEventData& data)
{
    if (!_pointerClickEvent && (!_hyperlinkClickEvent || _parsed.Hrefs.empty())) {
        PassEvent(data, &IPointerClickHandler::OnPointerClick);
        return;
    }
    const std::optional<Vector2> point = LocalPoint(data);
    if (point && _pointerClickEvent)
        _pointerClickEvent(*point);
    // The click listener has run by now and may have changed the text, so the search uses the
    // items as that listener left them.
    if (point && _hyperlinkClickEvent)
        ClickLinkAt(*point);
}

// Once there is a listener, the event no longer reaches the base class, even if the point cannot
// be converted and the listener is not called.
void HyperlinkText::OnPointerDown(PointerEventData& data)
{
    if (!_pointerDownEvent)
        ZPText::OnPointerDown(data);
    else if (const std::optional<Vector2> point = LocalPoint(data))
        _pointerDownEvent(*point);
}

void HyperlinkText::OnPointerUp(PointerEventData& data)
{
    if (!_pointerUpEvent)
        ZPText::OnPointerUp(data);
    else if (const std::optional<Vector2> point = LocalPoint(data))
        _pointerUpEvent(*point);
}

const EmojiTable* HyperlinkText::EmojiData() const
{
    static StringMap<EmojiTable> tables;
    if (EmojiType.IsEmpty())
        return nullptr;
    if (const auto known = tables.find(EmojiType); known != tables.end())
        return &known->second;
    // The load runs CounterFunc, which may change EmojiType. The copy keeps the table under the
    // type whose path was loaded.
    const String type = EmojiType;
    return &tables.emplace(type, EmojiTable(LoadAssets<TextAsset>(ConfigPath(u"_config"))->Text())).first->second;
}

void HyperlinkText::Awake()
{
    NonBreakingSpace = false;
    ZPText::Awake();
}

// Before the first text the loaded type is unset, which differs even from an empty EmojiType, so
// the first enable takes the base class's full path.
void HyperlinkText::OnEnable()
{
    if (_loadedEmojiType == EmojiType)
        TextOnEnable();
    else
        ZPText::OnEnable();
}

// Stops the pending routine and hides the child objects, which would otherwise stay scaled up
// without a text around them. The link list is empty afterwards too.
void HyperlinkText::OnDisable()
{
    ResetField();
    ZPText::OnDisable();
}

void HyperlinkText::OnPopulateMesh(MeshBuilder& toFill)
{
    ResetField();
    ParseInto(_parsed);
    // Other players' texts come in reading order. Joining keeps every unit in its place, so the items keep theirs.
    if (const std::optional<LaidOut> laidOut = InReadingOrder(_parsed.OutputText, false))
        PopulateMeshFrom(laidOut->Text, toFill, laidOut->Direction);
    else
        PopulateMeshFrom(_parsed.OutputText, toFill);
    // Without vertices there are no quads to index. The objects stay hidden as ResetField left
    // them, and the listeners of finished meshes are not called.
    if (toFill.VertexCount() == 0)
        return;

    // Pictures move first, so that the boxes computed next enclose them where they are drawn.
    PlacePictures(toFill);
    if (_isDrawUnderLine && (!_parsed.Hrefs.empty() || !_parsed.UnderlinedSpans.empty())) {
        ComputeBoundsInfo(toFill);
        DrawUnderLine(toFill);
    }
    // An object's quad draws nothing. It shrinks only now, since it is also the object's hit box.
    for (const EmojiInfo& item : _parsed.Emojis) {
        const std::span<Vertex> quad = QuadOf(item, toFill);
        if (IsObject(item))
            std::fill(quad.begin() + 1, quad.end(), quad.front());
    }

    if (std::any_of(_parsed.Emojis.begin(), _parsed.Emojis.end(), IsObject))
        _imageRoutine = StartRoutine(ShowImages());
    // Listeners find the items and boxes ready, but the objects of this text are placed only when
    // the routine resumes in the next frame.
    if (_onPopulateMeshOverEvent)
        _onPopulateMeshOverEvent();
}

// The folder keeps the type's case and the file name is in lower case: "Default" with "_config"
// gives "Emoji/Default/default_config".
String HyperlinkText::ConfigPath(StringView suffix) const
{
    return Format("Emoji/{0}/{1}", EmojiType, EmojiType.ToLower() + suffix);
}

void HyperlinkText::CheckEmojiMaterial()
{
    const bool isNewType = _loadedEmojiType != EmojiType;
    if (isNewType) {
        // Stored before the load, because the load's hook may set a text again, and that call must
        // not begin the same load once more.
        _loadedEmojiType = EmojiType;
        _emojiMaterial = EmojiType.IsEmpty() ? nullptr : LoadAssets<Material>(ConfigPath(u"_mat"));
    }
    // A text without emoji characters keeps whatever material is set, unless the type is new.
    if (isNewType || _hasEmoji)
        SetMaterial(_emojiMaterial);
}

// Shared by rebuild and measurement, so that both see the same output. The table is asked for only
// if the text has an emoji character or a "{", so plain texts never cause a config to load.
void HyperlinkText::ParseInto(HyperTextParser& parser) const
{
    // The first use of a table runs the game's hook, which must not find a parse half done.
    const EmojiTable* table = _hasEmoji || RawText().Contains('{') ? EmojiData() : nullptr;
    // The settings are filled by position and must follow the order of the fields in
    // HyperTextParser::Settings.
    parser.ParseText(RawText(), {FontSize(), GetColor(), table, _hasEmoji});
}

// The result refers to storage shared by all instances and holds only until the next call, so it
// must be used up at once.
const String& HyperlinkText::MeasuredOutput() const
{
    // Layout comes before the rebuild, when the mesh's own output is still that of the text before.
    static HyperTextParser parser;
    static String joined;
    ParseInto(parser);
    // The same joining as in OnPopulateMesh, so that the size is measured on the text that is
    // drawn.
    std::optional<LaidOut> laidOut = InReadingOrder(parser.OutputText, false);
    if (!laidOut)
        return parser.OutputText;
    joined = std::move(laidOut->Text);
    return joined;
}

// Objects are hidden by a zero scale and stay in their lists for ShowObject to use again. The
// routine is stopped as well, since it walks the list of items that has just been emptied.
void HyperlinkText::ResetField()
{
    _parsed.ResetField();
    _imageRoutine.Stop();
    for (const InlineObjects* objects : {&_images, &_rects}) {
        for (const Ref<RectTransform>& object : *objects) {
            if (object)
                object->SetLocalScale(Vector3(0.0f));
        }
    }
}

// With font size 30 each quad sinks by 3. An emoji at cell 12 with 1 frame has (120, 10) added to
// its texture coordinates; images and custom boxes have a zero sprite, so theirs stay as they are.
void HyperlinkText::PlacePictures(MeshBuilder& toFill)
{
    for (EmojiInfo& item : _parsed.Emojis) {
        const std::span<Vertex> quad = QuadOf(item, toFill);
        for (Vertex& vertex : quad) {
            vertex.Position.y -= PictureDrop * static_cast<float>(FontSize());
            vertex.Uv0 += CellStep * Vector2(item.sprite.index, item.sprite.frame);
        }
        // A quad whose first and last corners coincide has no area, so its item gets no position
        // and ShowObject hides the object. The position is read after the drop, so objects hang as
        // low as emoji.
        const bool isShown = quad.front().Position != quad.back().Position;
        if (IsObject(item) && isShown)
            item.texture.position = quad.back().Position;
    }
}

// Needs the quads of images and boxes at full size, so it must run before OnPopulateMesh collapses
// them.
void HyperlinkText::ComputeBoundsInfo(const MeshBuilder& toFill)
{
    for (HrefInfo& href : _parsed.Hrefs)
        href.ComputeBounds(toFill, Generator());
    for (UnderlineInfo& span : _parsed.UnderlinedSpans)
        span.ComputeBounds(toFill, Generator());
}

// Lays out a single "_" and hands its quad to each link and span as the pattern for their lines.
// It relies on the boxes from ComputeBoundsInfo.
void HyperlinkText::DrawUnderLine(MeshBuilder& toFill)
{
    static TextGenerator generator;
    generator.Populate(u"_", GetGenerationSettings(Vector2(0.0f)));
    std::array<Vertex, 4> underscore;
    std::copy_n(generator.Vertices().begin(), underscore.size(), underscore.begin());
    // Brings the generator's positions to the scale of the mesh.
    for (Vertex& vertex : underscore)
        vertex.Position /= PixelsPerUnit();

    for (const HrefInfo& href : _parsed.Hrefs)
        href.Draw(toFill, underscore, UnderLineOffset);
    for (const UnderlineInfo& span : _parsed.UnderlinedSpans)
        span.Draw(toFill, underscore, UnderLineOffset);
}

Routine HyperlinkText::ShowImages()
{
    // Objects are not made in the middle of a canvas's rebuild.
    co_await NextFrame();
    // By index and by copy: a listener may disable this or have it rebuilt.
    for (size_t i = 0; i < _parsed.Emojis.size(); ++i) {
        const EmojiInfo item = _parsed.Emojis[i];
        if (item.type == MatchType::Texture) {
            FillImage(item);
        } else if (item.type == MatchType::CustomFill) {
            const Ref<RectTransform> box = ShowObject(_rects, u"custom_", item);
            if (_customFillHandler)
                _customFillHandler(box, item.texture.link);
        }
    }
}

void HyperlinkText::FillImage(const EmojiInfo& item)
{
    const Ref<Image> image = ShowObject(_images, u"emoji_", item)->GetSceneObject()->GetOrAddComponent<Image>();
    // The image lies over the text and would catch the pointer, while clicks on it are resolved by
    // the text's own boxes.
    image->RaycastTarget = false;
    if (AutoFillEmoji) {
        const Ref<Sprite> sprite = LoadAssets<Sprite>(item.texture.link);
        image->SetSprite(sprite);
    } else if (_emojiFillHandler) {
        _emojiFillHandler(image, item.texture.link);
    }
}

// Finds the object in its slot, then among the children by name, and makes one only if both fail.
// A child that already has the name, as in a copied object, is thus taken over and not doubled.
Ref<RectTransform> HyperlinkText::ShowObject(InlineObjects& objects, StringView name, const EmojiInfo& item)
{
    const auto index = static_cast<size_t>(item.texture.index);
    // The list only grows. Objects beyond the number this text needs stay hidden for a later one.
    objects.resize(std::max(objects.size(), index + 1));
    if (!objects[index]) {
        const String fullName = name + ToString(item.texture.index);
        const Ref<Transform> child = GetTransform()->Find(fullName);
        const Ref<SceneObject> made = child ? child->GetSceneObject() : SceneObject::CreateRect(fullName);
        made->SetLayer(GetSceneObject()->Layer());
        objects[index] = made->MakeRectTransform();
        made->GetTransform()->SetParent(GetTransform(), false);
    }

    const Ref<RectTransform> object = objects[index];
    // The mesh is measured from the pivot.
    object->SetAnchorMin(GetRectTransform()->Pivot());
    // With both anchors on one point, the size delta is the whole size. The zero pivot below makes
    // the anchored position the object's bottom-left corner, which is the corner PlacePictures
    // stored.
    object->SetAnchorMax(GetRectTransform()->Pivot());
    object->SetPivot(Vector2(0.0f));
    // An object without a position is still made and filled, but has no visible size.
    object->SetLocalScale(Vector3(item.texture.position ? 1.0f : 0.0f));
    object->SetSizeDelta({item.width, item.height});
    object->SetAnchoredPosition(item.texture.position.value_or(Vector3(0.0f)));
    return object;
}

std::optional<Vector2> HyperlinkText::LocalPoint(const PointerEventData& data) const
{
    return RectUtility::ScreenToLocal(*GetRectTransform(), data.Position, data.PressEventCamera);
}

// The first link in text order whose box holds the point wins, and its place in the list is the
// number the listener gets.
void HyperlinkText::ClickLinkAt(Vector2 point)
{
    for (size_t i = 0; i < _parsed.Hrefs.size(); ++i) {
        const HrefInfo& href = _parsed.Hrefs[i];
        if (std::any_of(href.boxes.begin(), href.boxes.end(), [&](const Rect& box) { return box.Contains(point); })) {
            // The listener may change the text and empty the list, so it gets its own copy of the
            // url and nothing of the link is read after the call.
            _hyperlinkClickEvent(static_cast<int>(i), String(href.url));
            return;
        }
    }
}

} // namespace Zeph
