/*
 * Turns a text into one cell per UTF-16 unit, with size, style and colour applied. `FindTags`
 * first pairs opening and closing tags; `Read` then walks them in text order, adds the text
 * between them in the current look, and lets `Apply` push or pop looks. Because cells and units
 * match one to one, the number of cells is also the reading position in the text. Tags that are
 * malformed or have no partner stay visible as text.
 */
#include "engine/text/TextMarkup.h"

#include "base/Numeric.h"
#include "base/Parse.h"
#include "base/Unicode.h"
#include "engine/text/TextSettings.h"

#include <algorithm>

namespace Zeph::Engine {
namespace {

using Role = TextCell::Role;

constexpr int LargestQuadSide = 1 << 16;

bool StartsWithIgnoringCase(StringView text, StringView lowerCase)
{
    return text.size() >= lowerCase.size() &&
        std::equal(lowerCase.begin(), lowerCase.end(), text.begin(),
            [](char16_t wanted, char16_t unit) { return wanted == Unicode::ToLower(unit); });
}

/// The value in `=value` or `="value"`.
StringView Unquoted(StringView assignment)
{
    assignment.remove_prefix(1);
    const bool quoted = assignment.size() >= 2 && assignment.front() == u'"' && assignment.back() == u'"';
    return quoted ? assignment.substr(1, assignment.size() - 2) : assignment;
}

std::optional<float> Attribute(StringView attributes, StringView name)
{
    // Tries the text after each blank. In ` size=20 width=2/`, the name `width` fails after the
    // first blank and matches after the second, and its value ends before the slash.
    for (size_t blank = attributes.find(u' '); blank != StringView::npos; blank = attributes.find(u' ', blank + 1)) {
        const StringView rest = attributes.substr(blank + 1);
        if (StartsWithIgnoringCase(rest, name) && rest.substr(name.size()).starts_with(u'='))
            return TryParseFloat(Unquoted(rest.substr(name.size(), rest.find_first_of(u" /") - name.size())));
    }
    return std::nullopt;
}

/// A colour that names no alpha keeps the one around it, so that a text fades as a whole.
Color32 TagColor(StringView value, Color32 around)
{
    const std::optional<Color> parsed = Color::TryParseHtml(value);
    if (!parsed)
        return around;
    Color32 color = *parsed;
    // The forms with four or eight digits carry an alpha. Inside text of alpha 128, `#ff0000`
    // becomes 128, while `#ff0000ff` stays at 255.
    const bool namesAlpha = value.starts_with(u'#') && (value.size() == 5 || value.size() == 9);
    if (!namesAlpha && color.a == 255)
        color.a = around.a;
    return color;
}

Role RoleOf(char32_t codePoint)
{
    if (codePoint == u'\n')
        return Role::LineFeed;
    if (codePoint == u' ' || codePoint == u'\t' || codePoint == u'\u3000')
        return Role::Space;
    // Settles plain ASCII without looking up a category.
    if (codePoint > u' ' && codePoint < 0x7F)
        return Role::Glyph;
    const Unicode::Category category = Unicode::CategoryOf(codePoint);
    // Variation selectors count as marks in Unicode, not as format characters, so they need a test
    // of their own.
    const bool selectsVariant = codePoint >= 0xFE00 && codePoint <= 0xFE0F;
    return category == Unicode::Category::Control || category == Unicode::Category::Format || selectsVariant
        ? Role::Hidden
        : Role::Glyph;
}

void AddText(StringView text, TextCell look, std::vector<TextCell>& cells)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const bool pair =
            Unicode::IsHighSurrogate(text[i]) && i + 1 < text.size() && Unicode::IsLowSurrogate(text[i + 1]);
        // Both cells of a pair hold the combined code point, which `TextLayout::ResolveDirections`
        // relies on to split it again. A lone surrogate stays a single cell with its own value.
        look.CodePoint = pair ? Unicode::CombineSurrogates(text[i], text[i + 1]) : text[i];
        look.Kind = RoleOf(look.CodePoint);
        cells.push_back(look);
        if (pair) {
            look.Kind = Role::Hidden;
            cells.push_back(look);
            ++i;
        }
    }
}

TextCell QuadCell(StringView attributes, TextCell look, float scale)
{
    const std::optional<float> size = Attribute(attributes, u"size");
    // The width is a factor of the height: `size=20 width=1.5` at a scale of 2 gives 40 by 60
    // pixels. Without a size, the picture is as high as the text around it.
    const float height = size ? *size * scale : static_cast<float>(look.Size);
    look.Kind = Role::Quad;
    look.Size = std::clamp(RoundToInt(height), 0, LargestQuadSide);
    look.Advance = std::clamp(RoundToInt(height * Attribute(attributes, u"width").value_or(1)), 0, LargestQuadSide);
    return look;
}

} // namespace

void TextMarkup::Read(StringView text, const TextSettings& settings, std::vector<TextCell>& cells)
{
    FindTags(settings.RichText ? text : StringView());
    const int size = Font::PixelSize(static_cast<float>(settings.FontSize), settings.ScaleFactor);
    _looks.assign(1, {.Size = size, .Style = settings.Style, .Color = settings.Color});

    cells.clear();
    for (const Tag& tag : _tags) {
        // The skipped tag's units have no cells yet, so the next `AddText` adds them as ordinary
        // text.
        if (!tag.Balanced)
            continue;
        AddText(text.substr(cells.size(), tag.Start - cells.size()), _looks.back(), cells);
        Apply(tag, settings, cells);
    }
    AddText(text.substr(cells.size()), _looks.back(), cells);
}

bool TextMarkup::ReadTag(StringView inside, Tag& tag)
{
    static constexpr StringView Names[] = {u"b", u"i", u"size", u"color", u"material", u"quad"};

    tag.Closing = inside.starts_with(u'/');
    inside.remove_prefix(tag.Closing);
    const StringView name = inside.substr(0, inside.find_first_of(u"= /"));
    // The lengths must agree too, or `bold` would pass for `b`.
    const auto known = std::find_if(std::begin(Names), std::end(Names), [&](StringView candidate) {
        return name.size() == candidate.size() && StartsWithIgnoringCase(name, candidate);
    });
    if (known == std::end(Names))
        return false;

    // The position in `Names` becomes the enum value, so both must keep the same order.
    tag.Name = static_cast<TagName>(known - Names);
    tag.Value = inside.substr(name.size());
    if (tag.Name == TagName::Quad)
        return !tag.Closing;
    // These take no value: `<b=1>` and `</size=2>` are left as text.
    if (tag.Closing || tag.Name == TagName::Bold || tag.Name == TagName::Italic)
        return tag.Value.empty();
    return tag.Value.starts_with(u'=');
}

void TextMarkup::FindTags(StringView text)
{
    _tags.clear();
    _unclosed.clear();
    for (size_t start = text.find(u'<'); start != StringView::npos; start = text.find(u'<', start + 1)) {
        // A tag may not contain `<` or a line feed. In `a < b <i>`, the first `<` runs into the
        // second and is skipped, and the second is then read by itself.
        const size_t end = text.find_first_of(u"<>\n", start + 1);
        Tag tag{.Start = start, .Length = end + 1 - start};
        if (end == StringView::npos || text[end] != u'>' || !ReadTag(text.substr(start + 1, end - start - 1), tag))
            continue;

        if (tag.Name == TagName::Quad) {
            tag.Balanced = true;
        } else if (!tag.Closing) {
            // Holds positions rather than pointers, since `_tags` may move as it grows.
            _unclosed.push_back(_tags.size());
        } else if (!_unclosed.empty() && _tags[_unclosed.back()].Name == tag.Name) {
            // Only the innermost open tag can be closed, so balanced tags nest. In
            // `<b><i>x</b></i>`, `</b>` meets the open `<i>` and finds no partner; only the italic
            // pair takes effect.
            tag.Balanced = _tags[_unclosed.back()].Balanced = true;
            _unclosed.pop_back();
        }
        _tags.push_back(tag);
    }
}

void TextMarkup::Apply(const Tag& tag, const TextSettings& settings, std::vector<TextCell>& cells)
{
    TextCell look = _looks.back();
    look.Kind = Role::Hidden;
    if (tag.Name == TagName::Quad) {
        cells.push_back(QuadCell(tag.Value, look, settings.ScaleFactor));
    } else if (tag.Closing) {
        _looks.pop_back();
    } else {
        // A look is pushed even when nothing changes, as for `material` or a size that cannot be
        // read, because the closing tag will pop one.
        if (tag.Name == TagName::Bold || tag.Name == TagName::Italic)
            look.Style = look.Style | (tag.Name == TagName::Bold ? FontStyle::Bold : FontStyle::Italic);
        else if (tag.Name == TagName::Color)
            look.Color = TagColor(Unquoted(tag.Value), look.Color);
        else if (const auto size = TryParseFloat(Unquoted(tag.Value)); size && tag.Name == TagName::Size)
            look.Size = Font::PixelSize(*size, settings.ScaleFactor);
        look.Kind = Role::OpeningTag;
        _looks.push_back(look);
    }
    // Gives the tag's remaining units their cells: `<quad>` has one picture cell and five hidden
    // ones. `Read` depends on the count ending exactly behind the tag.
    cells.resize(tag.Start + tag.Length, look);
}

} // namespace Zeph::Engine
