#pragma once

#include "base/String.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>

namespace Zeph {

class Any;

template <class T>
concept FormattableInteger = std::integral<T> && !std::same_as<T, bool> && !StringLike<T>;

/// One value to be formatted: a number, a text, a bool, null, or anything that has `ToString()`.
class FormatArg {
public:
    struct Integer {
        uint64_t Magnitude;
        bool IsNegative;
        /// The size of the type it came from, which bounds the hexadecimal form of a negative value.
        int Size;
    };

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(String text) : _value(std::move(text)) {}
    template <StringLike T>
    FormatArg(const T& text) : _value(String(StringArg(text).View()))
    {
    }
    template <std::same_as<std::optional<String>> T>
    FormatArg(const T& text) : _value(text.value_or(String()))
    {
    }
    template <std::same_as<bool> T>
    FormatArg(T value) : _value(String(value ? u"True" : u"False"))
    {
    }
    template <FormattableInteger T>
    FormatArg(T value)
        : _value(Integer{
              value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value), value < 0, sizeof(T)})
    {
    }
    FormatArg(float value) : _value(value) {}
    FormatArg(double value) : _value(value) {}
    FormatArg(const Any& value);
    template <class T, class = decltype(String(std::declval<const T&>().ToString()))>
    FormatArg(const T& value) : _value(String(value.ToString()))
    {
    }

    /// The value's text under a number format, which values other than numbers ignore.
    String Text(StringView format = {}) const;

private:
    std::variant<String, Integer, float, double> _value;
};

/// Composite formatting as script code knows it: "{0}", "{1,-8}", "{2:D2}", "{{" and "}}", under the invariant
/// culture. Throws FormatError for a malformed text or an index without an argument.
String FormatList(StringArg format, std::span<const FormatArg> args);

template <class... Args>
String Format(StringArg format, const Args&... args)
{
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(format, list);
}

/// The text of one value. Number formats are D, E, F, G, N, P, R and X, and pictures such as "#,0.00". By default a
/// float shows up to 7 significant digits and a double up to 15.
inline String ToString(const FormatArg& value, StringArg format = u"")
{
    return value.Text(format);
}

} // namespace Zeph
