/*
 * Registers the UI extension functions under the names UguiExtension and
 * UguiExtension.HyperTextFormat. RegisterExtensionBindings passes one registry through the group
 * functions, which open a static class by name and chain entries onto it. An entry pairs a name
 * with a callable and a list of parameter texts in C# notation. The texts are plain strings that
 * the C++ compiler does not compare with the functions, so a change to a signature or a default
 * has to be repeated here.
 */
#include "ui/extension/Bindings.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/editing/InputField.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/input/events/EventData.h"
#include "engine/reflect/Registry.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "ui/UguiExtension.h"

namespace Zeph {

using namespace Engine;
using namespace UguiExtension;

namespace {

using Type = const ClassInfo&;
using Node = const Ref<Transform>&;
using Chars = const String&;

Ref<SceneObject> ObjectOf(const Ref<SceneObject>& obj)
{
    return obj;
}

// A null component becomes a null object, for which GetComponentCache answers null in turn.
Ref<SceneObject> ObjectOf(const Ref<Component>& component)
{
    return component ? component->GetSceneObject() : nullptr;
}

/// The cache's operations, which start from a scene object or from any of its components.
template <class Start>
void RegisterCache(Registry& registry, const char* self)
{
    // The type is the first argument of each callable, yet the texts begin with self: entries
    // followed by Generic() have no text for the type. The lambdas are needed because the start
    // has to pass through ObjectOf first.
    registry.Static("UguiExtension")
        .Method("GetComponentCache",
            [](Type type, const Ref<Start>& start, bool ifNullAdd, StringArg path) {
                return GetComponentCache(type, ObjectOf(start), ifNullAdd, path);
            },
            {self, "ifNullAdd = false", "path = \"\""})
        .Generic()
        .Method("TryGetComponentCache",
            [](Type type, const Ref<Start>& start, Ref<Component>& value, bool ifNullAdd, StringArg path) {
                // Assigned before the test, so a failed lookup leaves null in value and not what
                // the caller had there.
                value = GetComponentCache(type, ObjectOf(start), ifNullAdd, path);
                return static_cast<bool>(value);
            },
            {self, "out value", "ifNullAdd = false", "path = \"\""})
        .Generic()
        .Method("GetComponentCacheInChildren",
            [](Type type, const Ref<Start>& start) { return GetComponentCacheInChildren(type, ObjectOf(start)); },
            {self})
        .Generic()
        .Method("GetComponentCacheListInChildren",
            [](Type type, const Ref<Start>& start) { return GetComponentCacheListInChildren(type, ObjectOf(start)); },
            {self})
        .Generic();
}

// Find is entered three times: by path with a type, by child index with a type, and by path for
// the Transform itself. The parameter types tell them apart, so FindAt needs no name of its own.
void RegisterLookup(Registry& registry)
{
    // Overload picks one function by its parameter types where a name has several. Defaults such
    // as layer = 5 are written out because a function pointer carries none; they repeat those in
    // Lookup.h.
    registry.Static("UguiExtension")
        .Method("Find",
            [](Type type, Node transform, StringArg path, bool mustHave) {
                // Four arguments select the function that takes a ClassInfo, since the template of
                // the same name takes three.
                return Find(type, transform, path, mustHave);
            },
            {"this transform", "path", "mustHave = true"})
        .Generic()
        .Method("Find", &FindAt, {"this transform", "childIndex", "mustHave = true"})
        .Generic()
        .Method("Find", &Find<Transform>, {"this transform", "path", "mustHave = true"})
        .Method("FindButton", &FindButton, {"this transform", "path", "mustHave = true"})
        .Method("FindImage", &FindImage, {"this transform", "path", "mustHave = true"})
        .Method("FindText", &FindText, {"this transform", "path", "mustHave = true"})
        .Method("TotalFind", &TotalFind, {"this transform", "name"})
        .Generic()
        .Method("GetChildByName", Overload<Node, Chars>(&GetChildByName), {"this transform", "name"})
        .Method("GetChildByName", Overload<Type, Node, Chars>(&GetChildByName), {"this transform", "name"})
        .Generic()
        .Method("GetChildByName", Overload<const Ref<SceneObject>&, Chars>(&GetChildByName), {"this node", "name"})
        .Method("RemoveChildByName", &RemoveChildByName, {"this transform", "name"})
        .Method("AddChild", &AddChild, {"this transform", "child", "layer = 5", "worldPositionStays = false"})
        .Method("RemoveAllChildren", &RemoveAllChildren, {"this transform"});
}

// SetAnchorPosY is entered here for a transform and in RegisterShortcuts for a toggle, both under
// one name, so the parameter types given to Overload must stay distinct.
void RegisterPlacement(Registry& registry)
{
    registry.Static("UguiExtension")
        .Method("SetSizeDelta", &SetSizeDelta, {"this transform", "size"})
        .Method("GetSizeDelta", &GetSizeDelta, {"this transform"})
        .Method("AnchoredPosition", &AnchoredPosition, {"this transform"})
        .Method("SetAnchorPos", &SetAnchorPos, {"this transform", "pos"})
        .Method("SetAnchorPosX", &SetAnchorPosX, {"this transform", "x"})
        .Method("SetAnchorPosY", Overload<Node, float>(&SetAnchorPosY), {"this transform", "y"})
        .Method("InvertLocalEulerByAxisZ", &InvertLocalEulerByAxisZ, {"this transform", "isInvert = true"})
        .Method(
            "FitToAllChild", &FitToAllChild, {"this rect", "axis = -1", "horizontalOffset = 0f", "verticalOffset = 0f"})
        .Method("SetPivot", &SetPivot, {"this rect", "anchor", "withParent = false"})
        .Method("ConvertToScreenPos", &ConvertToScreenPos, {"this transform"});
}

// SetListener gets four entries: the template for bool, String and Vector2 values, and the event
// trigger function, which the cast selects because the template has only two parameters. The
// String and Vector2 forms default to null, which only clears the listeners; the bool form has no
// default, so its listener must be given.
void RegisterListeners(Registry& registry)
{
    // The model listeners come in five kinds, each with an Add and a Remove entry. A Remove takes
    // no callback because a model holds one of each kind.
    registry.Static("UguiExtension")
        .Method("SetListener", &SetListener<bool>, {"this onValueChanged", "listener"})
        .Method("SetListener", &SetListener<String>, {"this changeEvent", "callback = null"})
        .Method("SetListener", &SetListener<Vector2>, {"this onValueChanged", "listener = null"})
        .Method("SetListener",
            static_cast<void (*)(const Ref<Component>&, EventTriggerType, const Action<BaseEventData&>&, bool)>(
                &SetListener),
            {"this Obj", "type", "callback", "isClearAll = true"})
        .Internal()
        .Method("RemoveListener", &RemoveListener, {"this Obj", "type", "callback"})
        .Internal()
        .Method("Add3DPressDownListener", &Add3DPressDownListener, {"this go", "callback"})
        .Method("Add3DPressUpListener", &Add3DPressUpListener, {"this go", "callback"})
        .Method("Add3DClickListener", &Add3DClickListener, {"this go", "callback"})
        .Method("Add3DLongClickListener", &Add3DLongClickListener, {"this go", "callback"})
        .Method("Add3DBreakLongListener", &Add3DBreakLongListener, {"this go", "callback"})
        .Method("Remove3DPressDownListener", &Remove3DPressDownListener, {"this go"})
        .Method("Remove3DPressUpListener", &Remove3DPressUpListener, {"this go"})
        .Method("Remove3DClickListener", &Remove3DClickListener, {"this go"})
        .Method("Remove3DLongClickListener", &Remove3DLongClickListener, {"this go"})
        .Method("Remove3DBreakLongListener", &Remove3DBreakLongListener, {"this go"});
}

// Only GetLocalization and IsEmpty are marked AnyThread(). The mark follows its entry, so a new
// entry goes after the mark and not between the two.
void RegisterShortcuts(Registry& registry)
{
    registry.Static("UguiExtension")
        .Method("SetActive", &SetActive, {"this toggle", "active"})
        .Method("SetAnchorPosY", Overload<const Ref<Toggle>&, float>(&SetAnchorPosY), {"this toggle", "y"})
        .Method("AddAnchorPosY", &AddAnchorPosY, {"this toggle", "y"})
        .Method("SetText", &SetText, {"this toggle", "text"})
        .Method("ReplaceText", &ReplaceText, {"this toggle", "text", "startIndex = 0", "endIndex = int.MaxValue"})
        .Method("SetPlaceholderText", &SetPlaceholderText, {"this input", "placeholder = \"\""})
        .Method("SetGameObjectGray", &SetGameObjectGray, {"this gameobject"})
        .Method("SetGray", &SetGray, {"this spr", "isGray", "range = 0f"})
        .Method("GetLocalization", &GetLocalization, {"this content"})
        .AnyThread()
        .Method("IsEmpty", &IsEmpty, {"this content"})
        .AnyThread();
}

// Every entry goes through add, which puts AnyThread() behind it, so only functions that may run
// off the main thread belong here.
void RegisterMarkup(Registry& registry)
{
    // The parameter texts have a spelled type because a braced list can't be deduced for an auto
    // parameter. An overloaded name can't be deduced either, which is why those arrive through
    // Overload.
    const auto add = [&](const char* name, auto function, std::initializer_list<const char*> parameters) {
        registry.Static("UguiExtension").Method(name, function, parameters).AnyThread();
    };
    const char* const transfer = "transfer = \"\"";
    const char* const htmlColor = "htmlColor = \"\"";
    const char* const color = "color = default(Zeph.Engine.Color)";

    add("ToHyperTextEmoji", ToHyperTextEmoji, {"this emojiName", transfer, "width = -1f", "height = -1f"});
    add("ToHyperTextCustom", ToHyperTextCustom, {"this path", transfer, "width = -1f", "height = -1f"});
    add("ToHyperTextEffect", ToHyperTextEffect, {"this path", transfer, "width = -1f", "height = -1f"});
    // Where a name has a text form and a Color form, just one of the two has a default colour, so
    // a call without a colour fits one form only. Here it is the text form; from ToRichTextColor
    // on it is the Color form.
    add("ToHyperTextLink", Overload<Chars, Chars, Chars>(&ToHyperTextLink), {"this content", transfer, htmlColor});
    add("ToHyperTextLink", Overload<Chars, Color, Chars>(&ToHyperTextLink), {"this content", "color", transfer});
    add("ToHyperTextUnderLine", Overload<Chars, Chars>(&ToHyperTextUnderLine), {"this content", htmlColor});
    add("ToHyperTextUnderLine", Overload<Chars, Color>(&ToHyperTextUnderLine), {"this content", "color"});
    add("ToRichTextColor", Overload<Chars, Chars>(&ToRichTextColor), {"this content", "colorName"});
    add("ToRichTextColor", Overload<Chars, Color>(&ToRichTextColor), {"this content", color});
    add("ToRichTextSize", &ToRichTextSize, {"this content", "size = 20"});
    add("ToRichTextBold", &ToRichTextBold, {"this content"});
    add("ToRichTextItalic", &ToRichTextItalic, {"this content"});
    add("ReplaceHyperTextLink", Overload<Chars, int, int, Chars, Chars>(&ReplaceHyperTextLink),
        {"this content", "startIndex", "length", "colorName", transfer});
    add("ReplaceHyperTextLink", Overload<Chars, int, int, Color, Chars>(&ReplaceHyperTextLink),
        {"this content", "startIndex", "length", color, transfer});
    add("ReplaceRichTextColor", Overload<Chars, int, int, Chars>(&ReplaceRichTextColor),
        {"this content", "startIndex", "length", "colorName"});
    add("ReplaceRichTextColor", Overload<Chars, int, int, Color>(&ReplaceRichTextColor),
        {"this content", "startIndex", "length", color});
    add("ReplaceRichTextSize", &ReplaceRichTextSize, {"this content", "startIndex", "length", "size"});
    add("ReplaceRichTextBold", &ReplaceRichTextBold, {"this content", "startIndex", "length"});
    add("ReplaceRichTextItalic", &ReplaceRichTextItalic, {"this content", "startIndex", "length"});
    add("RGB_TO_HTML", &RGB_TO_HTML, {"this color"});
    add("RGBA_TO_HTML", &RGBA_TO_HTML, {"this color"});
    add("HTML_TRY_TO_RGB", &HTML_TRY_TO_RGB, {"this html", "out color"});
}

// The using directive is kept inside this function because HyperTextFormat has a constant named
// Color, which at file scope would make the Color type in RegisterMarkup ambiguous.
void RegisterItemWriters(Registry& registry)
{
    using namespace HyperTextFormat;
    const char* const content = "content = \"\"";
    const char* const transfer = "transfer = \"\"";
    const char* const htmlColor = "htmlColor = \"\"";
    // A width or height of -1 means not given: GetSize leaves out what is not positive.
    const char* const width = "width = -1f";
    const char* const height = "height = -1f";

    // GetLink takes the colour before the transfer, while ToHyperTextLink has them the other way
    // round; both are text, so a swap would compile unnoticed.
    registry.Static("UguiExtension.HyperTextFormat")
        .Method("GetEmoji", &GetEmoji, {"emojiName = \"\"", transfer, width, height})
        .Method("GetLink", &GetLink, {content, htmlColor, transfer})
        .Method("GetCustom", &GetCustom, {"path", transfer, width, height})
        .Method("GetEffect", &GetEffect, {"path", transfer, width, height})
        .Method("GetUnderLine", &GetUnderLine, {content, htmlColor})
        .Method("GetSize", &GetSize, {width, height})
        .Method("GetColor", &GetColor, {htmlColor})
        .Method("GetTransfer", &GetTransfer, {transfer, content})
        .AllAnyThread();
}

} // namespace

void RegisterExtensionBindings(Registry& registry)
{
    RegisterLookup(registry);
    // The cache entries are made twice under the same names, once for each kind of start; the
    // second argument is the text of the first listed parameter.
    RegisterCache<Component>(registry, "this component");
    RegisterCache<SceneObject>(registry, "this obj");
    RegisterPlacement(registry);
    RegisterListeners(registry);
    RegisterShortcuts(registry);
    RegisterMarkup(registry);
    RegisterItemWriters(registry);
}

} // namespace Zeph
