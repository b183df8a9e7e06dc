#include "base/DateTime.h"

#include "base/Error.h"
#include "base/Unicode.h"

#include <algorithm>
#include <optional>
#include <span>

namespace Zeph {
namespace {

constexpr StringView MonthNames[] = {u"January", u"February", u"March", u"April", u"May", u"June", u"July", u"August",
    u"September", u"October", u"November", u"December"};
constexpr StringView DayNames[] = {u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday"};
constexpr StringView HalfDayNames[] = {u"AM", u"PM"};
constexpr int FractionDigits = 7;

[[noreturn]] void ThrowMismatch()
{
    throw FormatError("String was not recognized as a valid DateTime.");
}

/// Walks a text and its pattern side by side.
class PatternReader {
public:
    PatternReader(StringView text, StringView pattern) : _text(text), _pattern(pattern) {}

    DateTime Read()
    {
        if (_pattern.empty())
            ThrowMismatch();
        while (!_pattern.empty())
            ReadElement();
        if (!_text.empty())
            ThrowMismatch();
        try {
            return Build();
        } catch (const ArgumentError&) {
            ThrowMismatch();
        }
    }

private:
    void ReadElement()
    {
        const char16_t letter = _pattern.front();
        const size_t run = std::min(_pattern.find_first_not_of(letter), _pattern.size());
        if (ReadField(letter, run))
            _pattern.remove_prefix(run);
        else
            Expect(TakeLiteral());
    }

    bool ReadField(char16_t letter, size_t run)
    {
        const size_t least = std::min<size_t>(run, 2);
        const size_t nameLength = run == 3 ? 3 : StringView::npos;
        if (letter == u'y')
            _year = run <= 2 ? WithCentury(Number(run, 2)) : Number(run, run);
        else if (letter == u'M')
            _month = run <= 2 ? Number(run, 2) : Name(MonthNames, nameLength) + 1;
        else if (letter == u'd' && run > 2)
            Name(DayNames, nameLength);
        else if (letter == u'd')
            _day = Number(run, 2);
        else if (letter == u'H' || letter == u'h')
            ReadHour(least, letter == u'h');
        else if (letter == u'm')
            _minute = Number(least, 2);
        else if (letter == u's')
            _second = Number(least, 2);
        else if (letter == u'f' || letter == u'F')
            ReadFraction(letter == u'f' ? run : 0, run);
        else if (letter == u't')
            _isAfternoon = Name(HalfDayNames, least) == 1;
        else if (letter == u'z' || letter == u'K' || letter == u'Z')
            ReadZone(letter, run);
        else
            return false;
        return true;
    }

    StringView TakeLiteral()
    {
        const char16_t first = _pattern.front();
        const bool quoted = first == u'\'' || first == u'"';
        const size_t start = quoted || first == u'\\' ? 1 : 0;
        const size_t end = quoted ? _pattern.find(first, 1) : start + 1;
        if (end > _pattern.size())
            ThrowMismatch();
        const StringView literal = _pattern.substr(start, end - start);
        _pattern.remove_prefix(quoted ? end + 1 : end);
        return literal;
    }

    static int WithCentury(int year) { return year + (year < 30 ? 2000 : 1900); }

    void ReadHour(size_t leastDigits, bool twelveHourClock)
    {
        _hour = Number(leastDigits, 2);
        if (twelveHourClock && _hour > 12)
            ThrowMismatch();
        _hour %= twelveHourClock ? 12 : 100;
    }

    void ReadFraction(size_t least, size_t most)
    {
        const size_t before = _text.size();
        _fraction = Number(least, std::min<size_t>(most, FractionDigits));
        for (size_t digits = before - _text.size(); digits < FractionDigits; ++digits)
            _fraction *= 10;
    }

    void ReadZone(char16_t letter, size_t run)
    {
        if (letter == u'K' && _text.empty())
            return;
        if (letter != u'z' && Take(u"Z")) {
            _zoneMinutes = 0;
            return;
        }
        const bool west = Take(u"-");
        if (!west)
            Expect(u"+");
        int minutes = Number(1, 2) * 60;
        if (letter != u'z' || run > 2) {
            Take(u":");
            minutes += Number(2, 2);
        }
        _zoneMinutes = west ? -minutes : minutes;
    }

    int Number(size_t leastDigits, size_t mostDigits)
    {
        int number = 0;
        size_t count = 0;
        for (; count < std::min({mostDigits, _text.size(), size_t{9}}) && Unicode::IsAsciiDigit(_text[count]); ++count)
            number = number * 10 + (_text[count] - u'0');
        if (count < leastDigits)
            ThrowMismatch();
        _text.remove_prefix(count);
        return number;
    }

    int Name(std::span<const StringView> names, size_t length)
    {
        for (size_t i = 0; i < names.size(); ++i) {
            const String name = names[i].substr(0, length);
            if (name.EqualsIgnoreCase(_text.substr(0, name.Length()))) {
                _text.remove_prefix(name.Length());
                return static_cast<int>(i);
            }
        }
        ThrowMismatch();
    }

    bool Take(StringView literal)
    {
        const bool found = _text.starts_with(literal);
        _text.remove_prefix(found ? literal.size() : 0);
        return found;
    }

    void Expect(StringView literal)
    {
        if (!Take(literal))
            ThrowMismatch();
    }

    DateTime Build() const
    {
        // A text without any date means today; one with part of a date starts from this year's first day.
        const DateTime today = DateTime::Now();
        const bool hasDate = _year || _month || _day;
        const DateTime whole(_year.value_or(today.Year()), _month.value_or(hasDate ? 1 : today.Month()),
            _day.value_or(hasDate ? 1 : today.Day()), _isAfternoon && _hour < 12 ? _hour + 12 : _hour, _minute,
            _second);
        const DateTime time(whole.Ticks() + _fraction);
        return _zoneMinutes ? time.AddSeconds(-60.0 * *_zoneMinutes).ToLocalTime() : time;
    }

    StringView _text;
    StringView _pattern;
    std::optional<int> _year;
    std::optional<int> _month;
    std::optional<int> _day;
    int _hour = 0;
    int _minute = 0;
    int _second = 0;
    int _fraction = 0;
    bool _isAfternoon = false;
    std::optional<int> _zoneMinutes;
};

} // namespace

DateTime DateTime::ParseExact(StringArg text, StringArg pattern)
{
    return PatternReader(text, pattern).Read();
}

} // namespace Zeph
