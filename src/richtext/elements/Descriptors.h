#pragma once

#include "base/List.h"
#include "richtext/elements/ElementMarkup.h"

#include <tuple>

// The objects that a game builds a rich text from, in place of writing its markup. Main thread only.

namespace Zeph {

/// `N` is a line break.
enum class RBaseType { Text, Image, Http, N, Space };

struct RBase {
    virtual ~RBase() = default;

    /// Its markup for `RTES`.
    virtual String ToHtml() const { return {}; }
    /// Its markup for the engine's text component.
    virtual String ToHtmlComplex() const { return {}; }

    RBaseType type = RBaseType::Text;
    Engine::Color color = Engine::Color::Black();

protected:
    RBase() = default;
};

/// A run of text.
struct RTE : RBase {
    RTE() = default;
    /// A lone line feed or space gets a kind of its own.
    RTE(const String& text, int fontSize, Engine::Color color);

    String ToHtml() const override { return text; }
    String ToHtmlComplex() const override;

    static constexpr auto IsSameColor = RichTextHelperExtension::IsSameColor;
    bool ColorCompareTo(const RTE& rte) const { return IsSameColor(color, rte.color); }
    bool StrictCompareTo(const RTE& rte) const
    {
        return text == rte.text && ColorCompareTo(rte) && fontSize == rte.fontSize;
    }

    String text;
    int fontSize = 23;
};

/// An image.
struct RIE : RBase {
    RIE() { type = RBaseType::Image; }
    /// A size of zero stands for the sprite's own, and the sprite must then exist.
    RIE(const String& path, Engine::Vector2 size);

    String ToHtml() const override;

    String path;
    Engine::Vector2 size = RichTextHelperExtension::DefaultImageSize;
};

/// A link.
struct RAE : RTE {
    RAE() { type = RBaseType::Http; }
    RAE(const String& text, int fontSize, Engine::Color color, const String& callbackName, const String& args);

    String ToHtml() const override { return ToFormat(text, callbackName, args); }
    static String ToFormat(const String& text, const String& callbackName, const String& args);

    String callbackName;
    String args;
};

namespace RichTextHelperExtension {

/// The text, sizes and colours for `RTES`, and whether the text has labels. An element whose class does not fit its
/// kind is a null-reference error.
std::tuple<String, String, String, bool> RTESFromList(const List<std::shared_ptr<RBase>>& lstElements);

} // namespace RichTextHelperExtension
} // namespace Zeph
