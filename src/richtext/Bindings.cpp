/*
 * Describes the rich-text types to the reflection registry: enumerations, descriptors, elements
 * and the hyperlink component, one helper for each group. The strings are the names under which
 * things are registered, and the member pointers beside them say what is reached. The compiler
 * checks the pointers but not the strings, so renaming a C++ member leaves its registered name as
 * it was until the string is changed too.
 */
#include "richtext/Bindings.h"

#include "engine/reflect/Registry.h"
#include "richtext/elements/Descriptors.h"
#include "richtext/elements/ElementLayout.h"
#include "richtext/hypertext/HyperlinkText.h"
#include "ui/Bindings.h"

namespace Zeph {

using namespace Engine;

namespace {

// Each value is listed by hand, so a new enumerator stays unregistered until it gets a line here.
void RegisterEnumerations(Registry& registry)
{
    registry.Enum<RichTextComponentType>("RichTextComponentType")
        .Value("Null", RichTextComponentType::Null)
        .Value("Img", RichTextComponentType::Img)
        .Value("Http", RichTextComponentType::Http)
        .Value("Text", RichTextComponentType::Text);
    registry.Enum<RichType>("RichType")
        .Value("RichSpace", RichType::RichSpace)
        .Value("RichText", RichType::RichText)
        .Value("RichImage", RichType::RichImage)
        .Value("RichTab", RichType::RichTab)
        .Value("RichHttp", RichType::RichHttp);
    // The strings repeat the enumerators letter for letter, `HelpHttlp` included, and a lookup by
    // name has to use the same spelling.
    registry.Enum<HelpRichType>("HelpRichType")
        .Value("HelpSpace", HelpRichType::HelpSpace)
        .Value("HelpTab", HelpRichType::HelpTab)
        .Value("HelpHttlp", HelpRichType::HelpHttlp);
    // Three columns by three rows, plus `None`. The centre is plain `Middle`, with no second word
    // for its row.
    registry.Enum<RichTextLayoutType>("RichTextLayoutType")
        .Value("LeftTop", RichTextLayoutType::LeftTop)
        .Value("LeftMiddle", RichTextLayoutType::LeftMiddle)
        .Value("LeftBottom", RichTextLayoutType::LeftBottom)
        .Value("MiddleTop", RichTextLayoutType::MiddleTop)
        .Value("Middle", RichTextLayoutType::Middle)
        .Value("MiddleBottom", RichTextLayoutType::MiddleBottom)
        .Value("RightTop", RichTextLayoutType::RightTop)
        .Value("RightMiddle", RichTextLayoutType::RightMiddle)
        .Value("RightBottom", RichTextLayoutType::RightBottom)
        .Value("None", RichTextLayoutType::None);
    registry.Enum<RBaseType>("RBaseType")
        .Value("Text", RBaseType::Text)
        .Value("Image", RBaseType::Image)
        .Value("Http", RBaseType::Http)
        .Value("N", RBaseType::N)
        .Value("Space", RBaseType::Space);
}

void RegisterDescriptors(Registry& registry)
{
    // No constructor is registered, since that of `RBase` is protected; objects are made through
    // the derived classes. The two markup methods are registered here alone: they are virtual, so
    // a call through the base pointer reaches the override of the actual class. Because `type` is
    // a plain field, it can be set to a kind that does not fit the object's class, which
    // `RTESFromList` answers with an error.
    registry.Class<RBase>("RBase")
        .Field("type", &RBase::type)
        .Field("color", &RBase::color)
        .Method("ToHtml", &RBase::ToHtml)
        .Method("ToHtmlComplex", &RBase::ToHtmlComplex);
    // The second template argument names the base, so `type` and `color` are not listed again. The
    // parameter names follow the order of the constructor's types, and a change to the constructor
    // has to be made in both lists.
    registry.Class<RTE, RBase>("RTE")
        .Constructor<>()
        .Constructor<const String&, int, Color>({"text", "fontSize", "color"})
        .Field("text", &RTE::text)
        .Field("fontSize", &RTE::fontSize);
    registry.Class<RIE, RBase>("RIE")
        .Constructor<>()
        .Constructor<const String&, Vector2>({"path", "size"})
        .Field("path", &RIE::path)
        .Field("size", &RIE::size);
    // The base is `RTE`, not `RBase`, as in C++, which is why `text` and `fontSize` are missing
    // from the fields. `ToFormat` is static, so link markup can be written without making an
    // object.
    registry.Class<RAE, RTE>("RAE")
        .Constructor<>()
        .Constructor<const String&, int, Color, const String&, const String&>(
            {"text", "fontSize", "color", "callbackName", "args"})
        .Field("callbackName", &RAE::callbackName)
        .Field("args", &RAE::args)
        .StaticMethod("ToFormat", &RAE::ToFormat, {"text", "callbackName", "args"});
}

void RegisterElements(Registry& registry)
{
    // `Create` is overloaded, and a bare `&RichElement::Create` would be ambiguous; `Overload`
    // picks each version by its parameter types. Both are registered under the one name and differ
    // only in their parameters. `CounterFunc` is a static field, so a single value serves all
    // elements.
    registry.Class<RichElement>("RichElement")
        .Constructor<>()
        .Constructor<const Ref<SceneObject>&>({"parent"})
        .StaticField("CounterFunc", &RichElement::CounterFunc)
        .Method("Create", Overload<HelpRichType>(&RichElement::Create), {"type"})
        .Method("Create", Overload<const Ref<SceneObject>&, const String&>(&RichElement::Create),
            {"instance", "componentType"})
        .Method("CreateWith", &RichElement::CreateWith, {"componentType"})
        .Internal()
        .Method("SetRichTypeByName", &RichElement::SetRichTypeByName, {"componentName"})
        .Method("AddHttpUnderLine", &RichElement::AddHttpUnderLine, {"parent"})
        .Method("AttachParent", &RichElement::AttachParent, {"parent"})
        .Method("SetAnchorPoint", &RichElement::SetAnchorPoint, {"vecMin", "vecMax"})
        .Method("SetDeltaSize", &RichElement::SetDeltaSize, {"size"})
        .Method("GetDeltaSize", &RichElement::GetDeltaSize)
        .Method("SetPosition", &RichElement::SetPosition, {"pos"})
        .Method("SetActive", &RichElement::SetActive, {"active"})
        .Method("SetPos", &RichElement::SetPos, {"pos"})
        .Method("GetPos", &RichElement::GetPos)
        .Method("GetParent", &RichElement::GetParent)
        .Method("GetMe", &RichElement::GetMe)
        .Method("GetRichElementType", &RichElement::GetRichElementType)
        .Method("GetText", &RichElement::GetText)
        .Method("SetText", &RichElement::SetText, {"text", "isRaycast"})
        .Method("SetHttpText", &RichElement::SetHttpText, {"text"})
        .Method("SetTextFontSize", &RichElement::SetTextFontSize, {"fontSize"})
        .Method("SetTextAlignment", &RichElement::SetTextAlignment, {"anchor"})
        .Method("SetTextColor", &RichElement::SetTextColor, {"hexColor"})
        .Method("SetSprite", &RichElement::SetSprite, {"path", "isRaycast"})
        .Method("SetHttpUnderlineColor", &RichElement::SetHttpUnderlineColor, {"hexColor"})
        .Method("AutoLayoutHttp", &RichElement::AutoLayoutHttp)
        .Method("SetHttpCallback", &RichElement::SetHttpCallback, {"callback"})
        .Method("Jump2Url", &RichElement::Jump2Url, {"url"})
        .Method("adjustSize", &RichElement::adjustSize, {"scale"})
        .StaticMethod("HTML_TO_RGBA", &RichElement::HTML_TO_RGBA, {"htmlString"});

    // In C++ this is a namespace of free functions, so there is no class to bind and only a name
    // is given. The parameter strings hold more than names: `ref` and `this` are written in front
    // of some, in the manner of C#.
    registry.Static("RichTextHelperExtension")
        .Method("CheckHexColor", &RichTextHelperExtension::CheckHexColor, {"ref hexColor"})
        .Method("RTES", &RichTextHelperExtension::RTES,
            {"this root", "text", "sizes", "hexColors", "callback", "func", "action", "layoutType", "lineSpace",
                "isRaycast"})
        .Method("Clear", &RichTextHelperExtension::Clear, {"this root", "func"})
        .Method("RTESFromList", &RichTextHelperExtension::RTESFromList, {"this lstElements"});
}

void RegisterHypertext(Registry& registry)
{
    // `IsDrawUnderLine` is the only saved member that is given a setter as well; the other three
    // are bound through the member alone. The default of `isClear` is written inside the parameter
    // strings of seven methods, so a change to it has to be made in each of them.
    registry.Component<HyperlinkText, ZPText>("HyperlinkText")
        .SavedAndBound("UnderLineOffset", &HyperlinkText::UnderLineOffset)
        .SavedAndBound("IsDrawUnderLine", &HyperlinkText::IsDrawUnderLine, &HyperlinkText::SetIsDrawUnderLine)
        .SavedAndBound("AutoFillEmoji", &HyperlinkText::AutoFillEmoji)
        .SavedAndBound("EmojiType", &HyperlinkText::EmojiType)
        .StaticField("CounterFunc", &HyperlinkText::CounterFunc)
        .Method("FillEmoji", &HyperlinkText::FillEmoji, {"callback", "isClear = true"})
        .Method("FillCustom", &HyperlinkText::FillCustom, {"callback", "isClear = true"})
        .Method("SetHyperlinkListener", &HyperlinkText::SetHyperlinkListener, {"callback", "isClear = true"})
        .Method("SetOnPopulateMeshOverListener", &HyperlinkText::SetOnPopulateMeshOverListener,
            {"callback", "isClear = true"})
        .Method("SetPointerClickListener", &HyperlinkText::SetPointerClickListener, {"callback", "isClear = true"})
        .Method("SetPointerDownListener", &HyperlinkText::SetPointerDownListener, {"callback", "isClear = true"})
        .Method("SetPointerUpListener", &HyperlinkText::SetPointerUpListener, {"callback", "isClear = true"});
    // The dotted name places the record inside `HyperlinkText`, although the C++ type is reached
    // without that prefix here. Only `url` is exposed.
    registry.Record<HrefInfo>("HyperlinkText.HrefInfo").Field("url", &HrefInfo::url);
}

} // namespace

void RegisterRichTextBindings(Registry& registry)
{
    // `HyperlinkText` is registered with `ZPText` as its base, which none of the four helpers
    // below registers; the UI bindings are brought in ahead of them.
    registry.Include(RegisterUiBindings);

    // Enumerations go ahead of the classes whose fields and parameters use them, such as `type` of
    // `RBase` or the parameter of `Create`.
    RegisterEnumerations(registry);
    RegisterDescriptors(registry);
    RegisterElements(registry);
    RegisterHypertext(registry);
}

} // namespace Zeph
