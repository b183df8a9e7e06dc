#pragma once

#include "base/String.h"

#include <cstdint>
#include <optional>

namespace Zeph::Engine {

/// A colour whose parts run from 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or the name of a basic colour.
    static std::optional<Color> TryParseHtml(StringArg text);

    /// "RRGGBBAA", without "#". Halves round to even.
    String ToHtml() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return *this + other * -1.0f; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return *this * Color{factor, factor, factor, factor}; }
    bool operator==(const Color&) const = default;
};

/// A colour of one byte to a part.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha)
    {
    }
    constexpr Color32(Color color) : Color32(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)) {}

    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;

private:
    static constexpr uint8_t ToByte(float part)
    {
        return part >= 1 ? 255 : part > 0 ? static_cast<uint8_t>(part * 255 + 0.5f) : 0;
    }
};

} // namespace Zeph::Engine
