#pragma once

#include <compare>
#include <concepts>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace Zeph {

using StringView = std::u16string_view;

class String;

/// A text parameter that takes a String, a view, a literal of either width or one character, and
/// allocates only for long or non-ASCII UTF-8. It borrows its source: never keep one.
class StringArg {
public:
    StringArg(const String& text);
    StringArg(StringView text) : _view(text) {}
    StringArg(const char16_t* text) : _view(text) {}
    StringArg(const std::u16string& text) : _view(text) {}
    StringArg(std::string_view utf8);
    StringArg(const char* utf8) : StringArg(std::string_view(utf8)) {}
    StringArg(const std::string& utf8) : StringArg(std::string_view(utf8)) {}
    template <typename Unit>
    requires std::same_as<Unit, char> || std::same_as<Unit, char16_t> StringArg(Unit unit) : _view(_short, 1)
    {
        _short[0] = static_cast<std::make_unsigned_t<Unit>>(unit);
    }
    StringArg(std::nullptr_t) = delete;
    StringArg(const StringArg& other) : _view(other._view) {}
    StringArg& operator=(const StringArg&) = delete;

    StringView View() const { return _view; }
    operator StringView() const { return _view; }

private:
    static constexpr size_t ShortCapacity = 48;

    StringView _view;
    char16_t _short[ShortCapacity];
    std::u16string _long;
};

template <typename T>
concept StringLike = !std::same_as<T, String> && std::constructible_from<StringArg, const T&>;

enum class SplitOptions { None, RemoveEmptyEntries };

/// UTF-16 text with value semantics. Lengths and indexes count UTF-16 units, comparisons are
/// ordinal, and an index or range outside the text throws as it does in script code.
/// Narrow text is taken as UTF-8; a bad byte becomes U+FFFD.
class String {
public:
    String() = default;
    String(const char* utf8) : String(std::string_view(utf8)) {}
    String(const std::string& utf8) : String(std::string_view(utf8)) {}
    String(std::string_view utf8);
    String(const char16_t* units) : _units(units) {}
    String(StringView units) : _units(units) {}
    String(std::u16string units) : _units(std::move(units)) {}
    String(std::nullptr_t) = delete;

    static String Repeat(char16_t unit, int count);
    /// One unit, or a surrogate pair. Throws for a surrogate or a value above U+10FFFF.
    static String FromCodePoint(char32_t codePoint);
    static String Join(StringArg separator, const std::vector<String>& pieces);

    int Length() const { return static_cast<int>(_units.size()); }
    bool IsEmpty() const { return _units.empty(); }
    char16_t operator[](int index) const { return _units[Checked(index)]; }
    char16_t& operator[](int index) { return _units[Checked(index)]; }
    /// Always followed by a zero unit.
    const char16_t* Data() const { return _units.c_str(); }
    const char16_t* begin() const { return _units.data(); }
    const char16_t* end() const { return _units.data() + _units.size(); }
    StringView View() const { return _units; }
    operator StringView() const { return _units; }
    /// A lone surrogate becomes U+FFFD.
    std::string ToUtf8() const;

    /// The searches return -1 when nothing is found.
    int IndexOf(StringArg value, int start = 0) const;
    int IndexOfAny(StringArg units, int start = 0) const;
    int LastIndexOf(StringArg value) const;
    bool Contains(StringArg value) const { return View().find(value.View()) != StringView::npos; }
    bool StartsWith(StringArg value) const { return View().starts_with(value.View()); }
    bool EndsWith(StringArg value) const { return View().ends_with(value.View()); }
    bool EqualsIgnoreCase(StringArg other) const;

    [[nodiscard]] String Substring(int start) const;
    [[nodiscard]] String Substring(int start, int length) const;
    [[nodiscard]] String Insert(int index, StringArg value) const;
    [[nodiscard]] String Remove(int start) const;
    [[nodiscard]] String Remove(int start, int count) const;
    [[nodiscard]] String Replace(StringArg oldValue, StringArg newValue) const;
    /// Cuts at every occurrence of the whole separator; empty text gives one empty piece.
    [[nodiscard]] std::vector<String> Split(StringArg separator, SplitOptions options = SplitOptions::None) const;
    /// Cuts at every unit that is one of `separators`.
    [[nodiscard]] std::vector<String> SplitAny(StringArg separators, SplitOptions options = SplitOptions::None) const;
    /// The trims remove the given units, or white space when none are given.
    [[nodiscard]] String Trim(StringArg units = u"") const;
    [[nodiscard]] String TrimStart(StringArg units = u"") const;
    [[nodiscard]] String TrimEnd(StringArg units = u"") const;
    [[nodiscard]] String PadLeft(int width, char16_t padding = u' ') const;
    [[nodiscard]] String PadRight(int width, char16_t padding = u' ') const;
    /// Case changes work unit by unit and ignore the locale, so the length never changes.
    [[nodiscard]] String ToLower() const;
    [[nodiscard]] String ToUpper() const;

    /// Keeps the storage, so that a String can serve as a reusable builder.
    void Clear() { _units.clear(); }
    void Reserve(int capacity) { _units.reserve(capacity > 0 ? static_cast<size_t>(capacity) : 0); }
    String& operator+=(StringArg text)
    {
        _units.append(text.View());
        return *this;
    }

    friend bool operator==(const String&, const String&) = default;
    friend std::strong_ordering operator<=>(const String& left, const String& right)
    {
        return left._units.compare(right._units) <=> 0;
    }
    template <StringLike T>
    friend bool operator==(const String& left, const T& right)
    {
        return left.View() == StringArg(right).View();
    }
    friend String operator+(String left, const String& right) { return std::move(left += right); }
    template <std::same_as<String> Left, StringLike T>
    friend String operator+(Left left, const T& right)
    {
        return std::move(left += right);
    }
    template <StringLike T, std::same_as<String> Right>
    friend String operator+(const T& left, const Right& right)
    {
        return String(StringArg(left).View()) + right;
    }
    friend std::ostream& operator<<(std::ostream& stream, const String& text);

private:
    size_t Checked(int index) const
    {
        if (static_cast<size_t>(index) >= _units.size())
            ThrowBadIndex(index);
        return static_cast<size_t>(index);
    }
    [[noreturn]] void ThrowBadIndex(int index) const;
    void CheckRange(int start, int length) const;

    std::u16string _units;
};

inline StringArg::StringArg(const String& text) : _view(text.View()) {}

/// A lone surrogate becomes U+FFFD.
std::string ToUtf8(StringView text);

/// Keeps GoogleTest from printing a String as a container of numbers.
void PrintTo(const String& text, std::ostream* stream);

/// Hash and equality that let a map keyed by String be searched by view (see StringMap.h).
struct StringHash {
    using is_transparent = void;
    size_t operator()(StringArg text) const { return std::hash<StringView>()(text.View()); }
};

struct StringEqual {
    using is_transparent = void;
    bool operator()(StringArg left, StringArg right) const { return left.View() == right.View(); }
};

} // namespace Zeph

template <>
struct std::hash<Zeph::String> {
    size_t operator()(const Zeph::String& text) const { return std::hash<Zeph::StringView>()(text.View()); }
};
