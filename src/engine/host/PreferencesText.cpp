/*
 * Turns the preferences between their map and JSON text. Reading uses a hand-written walker
 * instead of one parse of the whole, so that a broken member costs only itself: Reader goes along
 * the text with a single position, keeps what it can and gathers the problems into one message.
 * Only bare tokens such as numbers go to the JSON library. Writing escapes just what must be
 * escaped, so that Read gives the same units back.
 */
#include "engine/host/PreferencesText.h"

#include "base/Format.h"
#include "base/Json.h"
#include "base/Unicode.h"

#include <cmath>
#include <unicode/utf8.h>

namespace Zeph::Engine::PreferencesText {
namespace {

constexpr std::string_view Blanks = " \t\r\n";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::optional<Value> ToValue(const Json& json)
{
    // The conversion to int has to keep the value: 3000000000 would wrap to -1294967296, which
    // differs from the double, so it is refused. An integer out of range does not turn into a
    // float.
    if (json.is_number_integer() && json.get<double>() == json.get<int>())
        return json.get<int>();
    // A number can be finite as a double and still too large here: 1e39 becomes infinity as a
    // float and is refused.
    if (json.is_number_float() && std::isfinite(json.get<float>()))
        return json.get<float>();
    return std::nullopt;
}

int HexDigit(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

/// Walks the text once. Every member it cannot take is skipped up to the next "," or "}" of the object.
class Reader {
public:
    explicit Reader(std::string_view text) : _text(text)
    {
        if (_text.starts_with(ByteOrderMark))
            _at = ByteOrderMark.size();
    }

    // Every way out returns the members kept so far, also after Fail. The result is moved out, so
    // a Reader serves for one call.
    Reading Read()
    {
        SkipBlanks();
        if (_at >= _text.size())
            return Fail("Invalid JSON: the text is empty");
        if (_text[_at] != '{')
            return Fail("Not a JSON object");
        ++_at;
        SkipBlanks();
        if (Take('}'))
            return Finish();
        while (true) {
            ReadMember();
            SkipBlanks();
            if (_at >= _text.size())
                return Fail("Invalid JSON: the text ends before the object does");
            if (Take('}'))
                return Finish();
            // Reached when something stands between a complete value and the comma. In {"a": "x"
            // y, "b": 1} the text "x" is already kept, the y is noted and skipped, and reading
            // goes on with "b".
            if (!Take(',')) {
                Note("Invalid JSON: a member is not followed by \",\" or \"}\"");
                SkipToNextMember();
                if (Take('}'))
                    return Finish();
                Take(',');
            }
            SkipBlanks();
        }
    }

private:
    Reading Fail(const String& problem)
    {
        Note(problem);
        return std::move(_reading);
    }

    Reading Finish()
    {
        SkipBlanks();
        if (_at < _text.size())
            Note("Invalid JSON: text follows the object");
        return std::move(_reading);
    }

    // Takes one member, from its name to the end of its value, and leaves the separator to Read. A
    // trailing comma, as in {"a": 1,}, leads here with "}" next and is noted as a member without a
    // name, while "a" stays.
    void ReadMember()
    {
        std::optional<String> key;
        std::optional<String> keyProblem;
        if (_at < _text.size() && _text[_at] == '"')
            key = ReadText(keyProblem);
        SkipBlanks();
        // Where the text breaks off, the object says so.
        if (_at >= _text.size())
            return;
        if (!key || !Take(':')) {
            // What ReadText found wrong with the name is more exact than this general message, so
            // it goes first.
            if (!keyProblem)
                keyProblem = "Invalid JSON: a member has no name";
            Note(*keyProblem);
            return SkipToNextMember();
        }
        SkipBlanks();
        const size_t start = _at;
        if (_at < _text.size() && _text[_at] == '"') {
            std::optional<String> problem;
            if (std::optional<String> text = ReadText(problem))
                return Keep(*key, std::move(*text));
            // The text broke off within the value. Read notes that itself, so the problem from
            // ReadText is dropped rather than said twice.
            if (_at >= _text.size())
                return;
            Note(Format("\"{0}\": {1}", *key, *problem));
            return SkipToNextMember();
        }
        // A bare value has no closing mark, so its token is whatever lies before the separator.
        // Blanks at its end are no matter to the parser.
        SkipToNextMember();
        if (_at >= _text.size())
            return;
        const std::string_view token = _text.substr(start, _at - start);
        std::optional<Value> value;
        // Objects and arrays are refused by their first character, without being parsed, so their
        // depth costs nothing.
        if (!token.empty() && token.front() != '{' && token.front() != '[') {
            try {
                value = ToValue(Json::parse(token));
            } catch (const Json::exception&) {
                // Not a number; said below.
            }
        }
        if (value)
            Keep(*key, *value);
        else
            Note(Format("\"{0}\" is not a text, a 32-bit integer or a float", *key));
    }

    // Replaces an earlier value of that name. A later member that cannot be read does not get
    // here: {"a": 1, "a": true} keeps 1.
    void Keep(const String& key, Value value) { _reading.Values.insert_or_assign(key, std::move(value)); }

    /// At the opening quote. Ends after the closing quote, also when it gives nothing and says why in `problem`.
    std::optional<String> ReadText(std::optional<String>& problem)
    {
        std::u16string units;
        ++_at;
        while (_at < _text.size()) {
            const auto byte = static_cast<uint8_t>(_text[_at]);
            if (byte == '"') {
                ++_at;
                // A problem does not stop the walk before the closing quote, or else the rest of
                // the text would be taken for JSON and the next member lost.
                if (problem)
                    return std::nullopt;
                return String(std::move(units));
            }
            if (byte == '\\') {
                ReadEscape(units, problem);
                continue;
            }
            if (byte < 0x20)
                problem = "Invalid JSON: a control character stands unescaped in a text";
            int32_t at = static_cast<int32_t>(_at);
            UChar32 codePoint = 0;
            // Moves past one code point, or past the ill-formed bytes with a negative result, so
            // the loop advances either way.
            U8_NEXT(_text.data(), at, static_cast<int32_t>(_text.size()), codePoint);
            _at = static_cast<size_t>(at);
            if (codePoint < 0)
                problem = "Invalid UTF-8 in a text";
            else
                AppendCodePoint(units, static_cast<char32_t>(codePoint));
        }
        problem = "Invalid JSON: the text ends inside a text";
        return std::nullopt;
    }

    void ReadEscape(std::u16string& units, std::optional<String>& problem)
    {
        // A backslash is the last byte. Moving to the end lets ReadText report that the text
        // breaks off.
        if (_at + 1 >= _text.size()) {
            _at = _text.size();
            return;
        }
        const char kind = _text[_at + 1];
        _at += 2;
        // The two strings match index by index: "n" is at 5 in the first, and the line feed at 5
        // in the second.
        constexpr std::string_view Simple = "\"\\/bfnrt";
        constexpr std::u16string_view Meant = u"\"\\/\b\f\n\r\t";
        if (const size_t index = Simple.find(kind); index != std::string_view::npos) {
            units += Meant[index];
            return;
        }
        int unit = kind == 'u' && _at + 4 <= _text.size() ? 0 : -1;
        for (size_t i = 0; unit >= 0 && i < 4; ++i) {
            const int digit = HexDigit(_text[_at + i]);
            unit = digit < 0 ? -1 : unit * 16 + digit;
        }
        if (unit < 0) {
            problem = "Invalid JSON: a text holds an unknown escape";
            return;
        }
        _at += 4;
        // Lone surrogates included: what a script saved comes back unit for unit.
        units += static_cast<char16_t>(unit);
    }

    /// Past the value or whatever stands where it should be, up to the next "," or "}" of the object, over texts and
    /// nested values, without recursion.
    void SkipToNextMember()
    {
        int depth = 0;
        bool inText = false;
        // Brackets count only outside texts, so a comma within [1, 2] or "a,b" does not end the
        // member. An escaped character is jumped over, which can leave the position one past the
        // size when the text ends in a backslash; hence the comparisons with >= elsewhere.
        for (; _at < _text.size(); ++_at) {
            const char byte = _text[_at];
            if (inText) {
                if (byte == '\\')
                    ++_at;
                else if (byte == '"')
                    inText = false;
            } else if (byte == '"') {
                inText = true;
            } else if (byte == '{' || byte == '[') {
                ++depth;
            } else if (byte == '}' || byte == ']') {
                if (depth == 0)
                    return;
                --depth;
            } else if (byte == ',' && depth == 0) {
                return;
            }
        }
    }

    void SkipBlanks()
    {
        while (_at < _text.size() && Blanks.find(_text[_at]) != std::string_view::npos)
            ++_at;
    }

    bool Take(char expected)
    {
        if (_at >= _text.size() || _text[_at] != expected)
            return false;
        ++_at;
        return true;
    }

    void Note(const String& problem)
    {
        _reading.Problem = _reading.Problem ? *_reading.Problem + "; " + problem : problem;
    }

    void AppendCodePoint(std::u16string& units, char32_t codePoint)
    {
        if (codePoint < 0x10000) {
            units += static_cast<char16_t>(codePoint);
            return;
        }
        // For U+1F600 the remainder is 0xF600: its upper ten bits give 0xD83D, its lower ten
        // 0xDE00.
        units += static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
        units += static_cast<char16_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
    }

    std::string_view _text;
    size_t _at = 0;
    Reading _reading;
};

void AppendEscaped(std::string& out, uint32_t unit)
{
    constexpr const char* Digits = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += Digits[(unit >> shift) & 15];
}

void AppendText(std::string& out, StringView text)
{
    out += '"';
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // Pairs are tested first and written as one UTF-8 sequence. A surrogate that gets past
        // this test stands alone and has no UTF-8 form, so it is escaped.
        if (Unicode::IsHighSurrogate(unit) && i + 1 < text.size() && Unicode::IsLowSurrogate(text[i + 1])) {
            out += ToUtf8(text.substr(i, 2));
            ++i;
        } else if (Unicode::IsSurrogate(unit)) {
            AppendEscaped(out, unit);
        } else if (unit == '"' || unit == '\\') {
            out += '\\';
            out += static_cast<char>(unit);
        } else if (unit < 0x20) {
            constexpr std::string_view Short = "\b\f\n\r\t";
            const size_t index = Short.find(static_cast<char>(unit));
            if (index == std::string_view::npos) {
                AppendEscaped(out, unit);
            } else {
                out += '\\';
                out += "bfnrt"[index];
            }
        } else if (unit < 0x80) {
            out += static_cast<char>(unit);
        } else {
            out += ToUtf8(text.substr(i, 1));
        }
    }
    out += '"';
}

} // namespace

Reading Read(std::string_view utf8)
{
    return Reader(utf8).Read();
}

std::string Write(const Values& values)
{
    if (values.empty())
        return "{}";
    std::string out = "{";
    for (const auto& [key, value] : values) {
        // A size of 1 means that only the brace is there, so the first member gets no comma.
        out += out.size() == 1 ? "\n  " : ",\n  ";
        AppendText(out, key);
        out += ": ";
        if (const String* text = std::get_if<String>(&value))
            AppendText(out, *text);
        else
            out += std::visit([](const auto& number) { return Json(number).dump(); }, value);
    }
    return out + "\n}";
}

} // namespace Zeph::Engine::PreferencesText
