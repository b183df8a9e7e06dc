/*
 * Marks the coordinates in a text and later finds the one that was clicked. MarkCoordinates
 * records vertex ranges only; the boxes that ClickedCoordinate tests have to be filled in between,
 * from the finished mesh.
 */
#include "i18n/text/CoordInfo.h"

#include "base/Parse.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/input/events/EventData.h"
#include "i18n/text/Pools.h"

#include <algorithm>

namespace Zeph::I18n {

String MarkCoordinates(const String& text, const Regex& pattern, Engine::Color color, std::vector<CoordInfo>& spans)
{
    const StringBuilderPool output;
    spans.clear();
    int copied = 0;
    for (const RegexMatch& match : pattern.Matches(text)) {
        const int x = ParseInt(match.Group(2).Value);
        const int y = ParseInt(match.Group(3).Value);
        // A pair off the map does not move the copy position, so it goes out unchanged with the
        // next plain stretch.
        if (x >= CoordInfo::MapSize || y >= CoordInfo::MapSize)
            continue;
        *output += text.View().substr(copied, match.Index - copied);
        *output += "<Color=#" + color.ToHtml() + (match.Group(1).Length > 0 ? ">" : ">[");
        // Computed after the opening tag is written, since the indices count tags and added
        // brackets. A match of 5 characters at offset 10 gets vertices 40 to 59.
        spans.push_back({4 * output->Length(), 4 * (output->Length() + match.Length) - 1, Engine::Vector2(x, y)});
        *output += match.Value + (match.Group(4).Length > 0 ? "</Color>" : "]</Color>");
        copied = match.Index + match.Length;
    }
    return *output += text.View().substr(copied);
}

std::optional<Engine::Vector2> ClickedCoordinate(
    const Engine::Graphic& text, const std::vector<CoordInfo>& spans, const Engine::PointerEventData& data)
{
    const auto point =
        Engine::RectUtility::ScreenToLocal(*text.GetRectTransform(), data.Position, data.PressEventCamera);
    if (!point)
        return std::nullopt;
    for (const CoordInfo& span : spans) {
        if (std::any_of(span.Boxes.begin(), span.Boxes.end(), [&](const auto& box) { return box.Contains(*point); }))
            return span.Coord;
    }
    return std::nullopt;
}

} // namespace Zeph::I18n
