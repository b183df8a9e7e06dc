/*
 * Turns a list of descriptor objects into the text, sizes and colours that `RTES` takes. One image
 * or link in the list is enough for the elements to write their markup; otherwise their bare text
 * is joined. Either way an element that does not match the one before it opens a new segment, and
 * `|` separates the segments in all three results.
 */
#include "richtext/elements/Descriptors.h"

#include "base/Error.h"
#include "base/Format.h"
#include "engine/render/texture/Sprite.h"
#include "resources/ZPResources.h"
#include "ui/extension/Markup.h"

#include <algorithm>

namespace Zeph {

using namespace Engine;

namespace {

using Descriptors = std::vector<std::shared_ptr<RBase>>;

// `Open` adds one size and one colour together, so the two lists keep the same length and the same
// order as the segments of `Text`.
struct Segments {
    void Open(const RTE& style, StringView colorPrefix)
    {
        // No bar precedes the first segment, so an image written before any run simply becomes
        // part of it.
        if (!Sizes.empty())
            Text += '|';
        Sizes.push_back(ToString(style.fontSize));
        Colors.push_back(colorPrefix + UguiExtension::RGB_TO_HTML(style.color).ToLower());
    }

    String Text;
    std::vector<String> Sizes;
    std::vector<String> Colors;
};

template <class T>
const T& As(const std::shared_ptr<RBase>& element)
{
    // A cast of a null pointer gives null, so a missing element and a misfit class end in the same
    // error.
    const auto* typed = dynamic_cast<const T*>(element.get());
    if (!typed)
        throw NullReferenceError("A rich-text element is null, or its class does not fit its kind.");
    return *typed;
}

bool IsLabel(const std::shared_ptr<RBase>& element)
{
    const RBaseType type = As<RBase>(element).type;
    return type == RBaseType::Image || type == RBaseType::Http;
}

// Images, line breaks and spaces leave `previous` alone: two runs of equal size and colour with an
// image between them share one segment.
Segments WriteLabelled(const Descriptors& elements)
{
    Segments segments;
    const RTE* previous = nullptr;
    for (const auto& element : elements) {
        const RBaseType type = As<RBase>(element).type;
        if (type == RBaseType::Image) {
            segments.Text += As<RIE>(element).ToHtml();
        } else if (type == RBaseType::N || type == RBaseType::Space) {
            segments.Text += As<RTE>(element).ToHtml();
        } else if (type == RBaseType::Text || type == RBaseType::Http) {
            // Both branches yield references, so `run` is the element itself and `previous` can
            // still point to it in the next round.
            const RTE& run = type == RBaseType::Http ? As<RAE>(element) : As<RTE>(element);
            if (!previous || previous->fontSize == 0 || run.fontSize != previous->fontSize ||
                !run.ColorCompareTo(*previous))
                segments.Open(run, u"#");
            segments.Text += run.ToHtml();
            previous = &run;
        }
    }
    return segments;
}

Segments WritePlain(const Descriptors& elements)
{
    Segments segments;
    const RTE* previous = nullptr;
    for (const auto& element : elements) {
        const RTE& run = As<RTE>(element);
        // The text is compared too: "ab" and "cd", both at size 20, give `ab|cd` and `20|20`,
        // while "ab" twice gives `abab` and `20`.
        if (!previous || !run.StrictCompareTo(*previous))
            segments.Open(run, u"");
        segments.Text += run.text;
        previous = &run;
    }
    return segments;
}

} // namespace

RTE::RTE(const String& text, int fontSize, Color color) : text(text), fontSize(fontSize)
{
    // `color` is a member of `RBase`, so the initialiser list cannot set it, and the parameter
    // hides it.
    this->color = color;
    type = text == '\n' ? RBaseType::N : text == ' ' ? RBaseType::Space : RBaseType::Text;
}

String RTE::ToHtmlComplex() const
{
    return Format("<size={0}><color=#{1}>{2}</color></size>", fontSize, UguiExtension::RGB_TO_HTML(color), text);
}

RIE::RIE(const String& path, Vector2 size)
    : path(path), size(size == Vector2(0.0f) ? ZPResources::Load<Sprite>(path)->GetRect().Size() : size)
{
    type = RBaseType::Image;
}

String RIE::ToHtml() const
{
    return Format("<img={0} size={1},{2}>", path, size.x, size.y);
}

RAE::RAE(const String& text, int fontSize, Color color, const String& callbackName, const String& args)
    : RTE(text, fontSize, color), callbackName(callbackName), args(args)
{
    // Replaces the kind that the base constructor chose, so a link that reads as a lone space is
    // still a link.
    type = RBaseType::Http;
}

String RAE::ToFormat(const String& text, const String& callbackName, const String& args)
{
    return Format("<http callback={0} param={1}>{2}</http>", callbackName, args, text);
}

std::tuple<String, String, String, bool> RichTextHelperExtension::RTESFromList(
    const List<std::shared_ptr<RBase>>& lstElements)
{
    const Descriptors elements = lstElements.ToVector();
    const bool hasLabels = std::any_of(elements.begin(), elements.end(), IsLabel);
    const Segments segments = hasLabels ? WriteLabelled(elements) : WritePlain(elements);
    // An empty list, or one with nothing but images, opens no segment; one default size and colour
    // are returned then.
    if (segments.Sizes.empty())
        return {segments.Text, "24", "#000000", hasLabels};
    return {segments.Text, String::Join('|', segments.Sizes), String::Join('|', segments.Colors), hasLabels};
}

} // namespace Zeph
