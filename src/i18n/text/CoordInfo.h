#pragma once

#include "base/Regex.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <optional>

namespace Zeph::Engine {
class Graphic;
struct PointerEventData;
} // namespace Zeph::Engine

namespace Zeph::I18n {

/// A span of a text that stands for a place on the world map and can be clicked.
struct CoordInfo {
    /// Both parts of a coordinate lie below this.
    static constexpr int MapSize = 500;

    /// Its first and last vertex, at four to a character.
    int StartIndex = 0;
    int EndIndex = 0;
    Engine::Vector2 Coord{0.0f};
    /// One for each line that it covers, in the text's local space.
    std::vector<Engine::Rect> Boxes;
    /// Of an underline: a colour name or "#" and hexadecimal digits.
    String Color;
};

/// Gives the text with each coordinate coloured and in square brackets, and replaces `spans` by their places in it.
/// The pattern's groups are the opening bracket, x, y and the closing bracket.
String MarkCoordinates(const String& text, const Regex& pattern, Engine::Color color, std::vector<CoordInfo>& spans);

/// The coordinate of the first span of `text` that has a box under the pointer.
std::optional<Engine::Vector2> ClickedCoordinate(
    const Engine::Graphic& text, const std::vector<CoordInfo>& spans, const Engine::PointerEventData& data);

} // namespace Zeph::I18n
