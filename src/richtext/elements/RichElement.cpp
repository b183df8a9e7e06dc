/*
 * Wraps one scene object as an element of a rich text and passes text, colour, size and sprite on
 * to its components. One of the creating methods must run first, since it sets the object, its
 * rectangle and the kind that the other methods work on. A link's character differs from a plain
 * one by its first child, the underline, which colouring and layout reach by index. The font size
 * is remembered here so that a later shrink can start from it.
 */
#include "richtext/elements/RichElement.h"

#include "base/Numeric.h"
#include "base/Regex.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/reflect/ClassInfo.h"
#include "resources/ZPResources.h"

namespace Zeph {

using namespace Engine;

namespace {

// Measured from the element's lower edge to the middle of the underline.
constexpr float UnderlineDrop = 7;
constexpr float UnderlineThickness = 1;

void LetOverflow(Text& text)
{
    text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    text.SetVerticalOverflow(VerticalWrapMode::Overflow);
}

// `digits` decides which six digits count, and it need only know lower case. From "#ff8800cc" the
// text colour takes the last six, "8800cc", and the underline the first six, "ff8800".
Color ColorIn(const String& hexColor, const Regex& digits)
{
    const RegexMatch match = digits.Match(hexColor.ToLower());
    if (!match.Success)
        throw Error("传入的颜色格式不正确");
    return RichElement::HTML_TO_RGBA("#" + match.Value);
}

} // namespace

Ref<SceneObject> RichElement::Create(HelpRichType type)
{
    _instance = SceneObject::CreateRect("RichElement");
    _tf = _instance->GetRectTransform();
    if (type == HelpRichType::HelpHttlp) {
        _richType = RichType::RichHttp;
        AddHttpUnderLine(_instance);
    } else {
        // Tab stops and line breaks get a bare rectangle without a text or an image, so the text
        // and sprite setters throw for them.
        _richType = type == HelpRichType::HelpTab ? RichType::RichTab : RichType::RichSpace;
    }
    return _instance;
}

Ref<SceneObject> RichElement::Create(const Ref<SceneObject>& instance, const String& componentType)
{
    _tf = instance->MakeRectTransform();
    _instance = instance;
    // An unknown name leaves the kind as it was. For a fresh element that is `RichSpace`, which
    // the layout treats as a line break.
    SetRichTypeByName(componentType);
    return _instance;
}

Ref<SceneObject> RichElement::CreateWith(const ClassInfo& componentType)
{
    const Ref<SceneObject> instance = SceneObject::CreateRect("RichElement");
    // A class that the new object already carries, such as its rectangle's, is not added again.
    if (!instance->GetComponent(componentType))
        instance->AddComponent(componentType);
    return Create(instance, componentType.Name);
}

void RichElement::SetRichTypeByName(const String& componentName)
{
    if (componentName == "Text" || componentName == "ZPText")
        _richType = RichType::RichText;
    else if (componentName == "Image")
        _richType = RichType::RichImage;
}

void RichElement::AddHttpUnderLine(const Ref<SceneObject>& parent) const
{
    const Ref<Text> label = parent->AddComponent<Text>();
    LetOverflow(*label);
    // A link's rectangle is lower than its line, so only centring puts it on the baseline of plain characters.
    label->SetAlignment(TextAnchor::MiddleCenter);
    // The underline must stay the first child, because its colour and layout are set through
    // `GetChild(0)`. The width of 10 holds only until `AutoLayoutHttp` fits it to the character.
    const Ref<RectTransform> underline =
        SceneObject::CreateRect("Underline")->AddComponent<Image>()->GetRectTransform();
    underline->SetParent(parent->GetTransform(), false);
    underline->SetSizeDelta({10, UnderlineThickness});
}

void RichElement::AttachParent(const Ref<SceneObject>& parent)
{
    if (!_instance)
        throw Error("试图绑定一个未实例化的节点");
    _tf->SetParent(parent->GetTransform());
    _parent = parent;
    // Changing the parent can alter the local scale, so it is reset afterwards.
    _tf->SetLocalScale(Vector3(1.0f));
}

void RichElement::SetAnchorPoint(Vector2 vecMin, Vector2 vecMax)
{
    _tf->SetAnchorMin(vecMin);
    _tf->SetAnchorMax(vecMax);
}

Ref<Text> RichElement::GetText() const
{
    return _instance ? _instance->GetComponent<Text>() : nullptr;
}

Vector2 RichElement::PreferredSize() const
{
    const Ref<Text> text = RequireText();
    return {text->PreferredWidth(), text->PreferredHeight()};
}

void RichElement::SetText(const String& text, bool isRaycast)
{
    const Ref<Text> label = RequireText();
    label->SetFont(Font::BuiltIn());
    label->SetText(text);
    label->RaycastTarget = isRaycast;
    // With overflow a character shows in full even when its rectangle is smaller than the glyph.
    LetOverflow(*label);
}

// Leaves the overflow and the pointer hits as they are; `AddHttpUnderLine` has already set the
// overflow.
void RichElement::SetHttpText(const String& text)
{
    const Ref<Text> label = RequireText();
    label->SetFont(Font::CreateFromSystemFont("Arial", 18));
    label->SetText(text);
}

void RichElement::SetTextFontSize(int fontSize)
{
    RequireText()->SetFontSize(fontSize);
    // `adjustSize` works from this copy. A size set directly on the component would leave it
    // stale, and at 0 the character would not shrink.
    _fontSize = fontSize;
}

void RichElement::SetTextColor(const String& hexColor)
{
    static const Regex lastDigits("[0-9a-f]{6}$");
    const Ref<Text> label = RequireText();
    label->SetColor(ColorIn(hexColor, lastDigits));
}

void RichElement::SetSprite(const String& path, bool isRaycast)
{
    const Ref<Image> image = _instance ? _instance->GetComponent<Image>() : nullptr;
    if (!image)
        throw Error("调用的对象不存在Image组件");
    image->SetSprite(ZPResources::Load<Sprite>(path));
    image->RaycastTarget = isRaycast;
    // The counter is optional. It runs once per call, also when the same path is set again.
    if (CounterFunc)
        CounterFunc(path, 1);
}

void RichElement::SetHttpUnderlineColor(const String& hexColor)
{
    static const Regex firstDigits("[0-9a-f]{6}");
    const Color color = ColorIn(hexColor, firstDigits);
    _tf->GetChild(0)->GetComponent<Image>()->SetColor(color);
}

// For a 12 by 20 character the underline becomes 12 by 1, with its middle at -20 / 2 - 7 = -17.
// The size must be final by then, since the underline does not follow later changes by
// `SetDeltaSize`.
void RichElement::AutoLayoutHttp()
{
    const Vector2 size = GetDeltaSize();
    const Ref<RectTransform> underline = _tf->GetChild(0)->GetRectTransform();
    underline->SetLocalPosition({0, -size.y / 2 - UnderlineDrop, 1});
    underline->SetSizeDelta({size.x, UnderlineThickness});
    _hasUnderline = true;
}

void RichElement::SetHttpCallback(const Action<>& callback)
{
    const Ref<Button> button = _instance->GetOrAddComponent<Button>();
    button->OnClick.RemoveAllListeners();
    button->OnClick.AddListener(callback);
}

// With `scale` 5, a 40 by 20 image becomes 30 by 15, and a character of font size 20 goes to 15
// and is measured again. A font size of 5 or less stays. Tab stops, line breaks and elements still
// of kind `RichHttp` are left alone.
void RichElement::adjustSize(int scale)
{
    if (_richType == RichType::RichImage) {
        const Vector2 size = GetDeltaSize();
        const float height = size.y - static_cast<float>(scale);
        if (size.y > 0 && height > 0)
            SetDeltaSize(size * height / size.y);
    } else if (_richType == RichType::RichText && _fontSize > scale) {
        SetTextFontSize(WrappingSubtract(_fontSize, scale));
        SetDeltaSize(PreferredSize());
        if (_hasUnderline)
            AutoLayoutHttp();
    }
}

Color RichElement::HTML_TO_RGBA(const String& htmlString)
{
    return Color::TryParseHtml(htmlString).value_or(Color::Clear());
}

// Throws both when no object was created and when the object has no text.
Ref<Text> RichElement::RequireText() const
{
    const Ref<Text> text = GetText();
    if (!text)
        throw Error("调用的对象不存在Text组件");
    return text;
}

} // namespace Zeph
