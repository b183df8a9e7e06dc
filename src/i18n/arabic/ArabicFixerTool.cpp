/*
 * Joins Arabic letters by putting presentation forms in place of base letters; FixLine also turns
 * the line for display. Shape does the joining for FixLine, FixCustom and Join, and needs the
 * diacritics taken out first, since a mark between two letters would count as a neighbour. FixLine
 * sets the marks aside with their positions and can put them back, FixCustom drops them, and Join
 * writes the shaped letters back around them. StaysInReadingOrder decides what ToVisualOrder
 * leaves unturned, and callers that undo the turning ask it too.
 */
#include "i18n/arabic/ArabicFixerTool.h"

#include "base/Unicode.h"
#include "i18n/arabic/ArabicTable.h"

#include <algorithm>

namespace Zeph::Rtlform::ArabicFixerTool {
namespace {

using Unicode::IsNumber;
using Unicode::IsPunctuation;
using Unicode::IsSymbol;
using Unicode::IsWhiteSpace;

// Hamza and Lam are isolated presentation forms, to be compared with text that
// ArabicTable::Convert has been through; the vowels and the shadda are base marks.
constexpr char16_t Hamza = 0xFE80;
constexpr char16_t Lam = 0xFEDD;
constexpr char16_t Fatha = 0x064E;
constexpr char16_t Kasra = 0x0650;
constexpr char16_t Shadda = 0x0651;
constexpr char16_t ShaddaWithFatha = 0xFC60;
constexpr char16_t HinduZero = 0x0660;
/// Holds the place of an alef that went into a ligature.
constexpr char16_t Dropped = 0xFFFF;

/// Offsets from a letter's isolated form.
enum Form { Final = 1, Initial = 2, Medial = 3 };

// A diacritic taken out of a line. A Position of 3 means that it belongs to the unit at index 2 of
// the stripped text.
struct TashkeelLocation {
    char16_t Tashkeel;
    /// How many letters come before it.
    size_t Position;
};

bool IsOneOf(char16_t unit, StringView units)
{
    return units.find(unit) != StringView::npos;
}

bool IsArabic(char16_t unit)
{
    return (unit >= 0x0600 && unit <= 0x06FF) || (unit >= 0x0750 && unit <= 0x077F) ||
        (unit >= 0xFB50 && unit <= 0xFDFF) || (unit >= 0xFE70 && unit <= 0xFEFF);
}

// Counts the combined shadda marks too, so a text that already holds them is stripped in the same
// way.
bool IsTashkeel(char16_t unit)
{
    return (unit >= 0x064B && unit <= 0x0653) || (unit >= 0xFC60 && unit <= 0xFC62);
}

bool IsCased(char16_t unit)
{
    return Unicode::IsLower(unit) || Unicode::IsUpper(unit);
}

// Knows isolated forms only: U+0627, the base alef, is not found, but its form 0xFE8D is.
bool NeverJoinsNext(char16_t form)
{
    return IsOneOf(form, u"\uFE80\uFE81\uFE83\uFE85\uFE87\uFE8D\uFEA9\uFEAB\uFEAD\uFEAF\uFEED\uFB8A");
}

/// The one mark for a shadda and a short vowel, in either order; 0 for any other pair.
char16_t Combined(char16_t first, char16_t second)
{
    // A shadda and a kasra (0x0650) give 0xFC60 + 2 = 0xFC62. Two shaddas do not combine, as the
    // second lies above the vowel range.
    const char16_t vowel = first == Shadda ? second : first;
    const bool combines = (first == Shadda || second == Shadda) && vowel >= Fatha && vowel <= Kasra;
    return combines ? ShaddaWithFatha + (vowel - Fatha) : 0;
}

std::u16string RemoveTashkeel(StringView str, std::vector<TashkeelLocation>& marks)
{
    std::u16string letters;
    for (const char16_t unit : str) {
        if (!IsTashkeel(unit)) {
            letters += unit;
            continue;
        }
        // Each letter adds to the size, so equal positions mean that no letter came between the
        // two marks.
        const bool onSameLetter = !marks.empty() && marks.back().Position == letters.size();
        if (const char16_t combined = onSameLetter ? Combined(marks.back().Tashkeel, unit) : 0)
            marks.back().Tashkeel = combined;
        else
            marks.push_back({unit, letters.size()});
    }
    return letters;
}

// Relies on the ascending positions that RemoveTashkeel records; otherwise the subtraction would
// wrap around. Two marks on one letter keep their order, since the second copies an empty stretch.
std::u16string ReturnTashkeel(StringView letters, const std::vector<TashkeelLocation>& marks)
{
    std::u16string result;
    size_t copied = 0;
    for (const TashkeelLocation& mark : marks) {
        result += letters.substr(copied, mark.Position - copied);
        result += mark.Tashkeel;
        copied = mark.Position;
    }
    return result += letters.substr(copied);
}

// Base letters such as U+0628 count as ignored too. Shape therefore has to ask about the converted
// form, while Join and IsShaped ask about the unit itself to tell whether it is joined already.
bool IsIgnoredCharacter(char16_t form)
{
    return (form < 0xFE70 || form > 0xFEFF) && !IsOneOf(form, u"\uFB56\uFB7A\uFB8A\uFB8E\uFB92\uFBFC");
}

bool BreaksAfter(char16_t form)
{
    return NeverJoinsNext(form) || IsWhiteSpace(form) || IsPunctuation(form) || form == '<' || form == '>';
}

bool BreaksBefore(char16_t form)
{
    return form == Hamza || IsWhiteSpace(form) || IsPunctuation(form) || IsNumber(form) || IsSymbol(form);
}

bool IsMiddleLetter(StringView letters, size_t index)
{
    return index > 0 && index + 1 < letters.size() && !NeverJoinsNext(letters[index]) &&
        !BreaksAfter(letters[index - 1]) && !BreaksBefore(letters[index + 1]);
}

bool IsFinishingLetter(StringView letters, size_t index)
{
    return index > 0 && letters[index] != Hamza && !BreaksAfter(letters[index - 1]) && !IsSymbol(letters[index - 1]);
}

bool IsLeadingLetter(StringView letters, size_t index)
{
    const bool freeBefore = index == 0 || BreaksAfter(letters[index - 1]) || letters[index - 1] == 'A';
    return freeBefore && !NeverJoinsNext(letters[index]) && index + 1 < letters.size() &&
        !BreaksBefore(letters[index + 1]) && !IsCased(letters[index + 1]);
}

/// The stand-in whose initial and medial forms are the isolated and final ligature of lam with `alef`; 0 for no alef.
char16_t LamAlef(char16_t alef)
{
    const size_t index = StringView(u"\uFE81\uFE83\uFE87\uFE8D").find(alef);
    return index == StringView::npos ? 0 : 0xFEF3 + 2 * index;
}

/// Gives each letter the form that its neighbours ask for. The length does not change.
void Shape(std::u16string& text)
{
    // Neighbours are read from this copy while results go to the text. In a single buffer, a
    // letter that was already shaped would no longer match the isolated forms in NeverJoinsNext.
    std::u16string forms = text;
    std::transform(forms.begin(), forms.end(), forms.begin(), ArabicTable::Convert);
    for (size_t i = 0; i < forms.size(); ++i) {
        const char16_t ligature = forms[i] == Lam && i + 1 < forms.size() ? LamAlef(forms[i + 1]) : 0;
        if (ligature)
            forms[i] = ligature;
        if (IsIgnoredCharacter(forms[i]))
            continue;
        // The middle test comes first because a middle letter can also pass the finishing test,
        // which ignores what follows. Three U+0628 in a row, isolated form 0xFE8F, become 0xFE91,
        // 0xFE92 and 0xFE90. A letter that passes no test keeps its original unit.
        if (IsMiddleLetter(forms, i))
            text[i] = forms[i] + Medial;
        else if (IsFinishingLetter(forms, i))
            text[i] = forms[i] + Final;
        else if (IsLeadingLetter(forms, i))
            text[i] = forms[i] + Initial;
        // The extra step keeps the alef from being shaped. It remains in the copy, where the next
        // letter sees a neighbour that does not join on.
        if (ligature)
            text[++i] = Dropped;
    }
}

char16_t Partner(char16_t bracket, StringView pairs)
{
    // Openers sit at even indices with their partners right after them, so flipping the lowest bit
    // leads either way: in the list ()[] the closing square bracket at 3 gives the opening one at
    // 2.
    const size_t index = pairs.find(bracket);
    return index == StringView::npos ? bracket : pairs[index ^ 1];
}

/// Punctuation that stands apart from the runs, turned on its own.
bool IsTurnedAlone(StringView line, size_t i)
{
    const char16_t unit = line[i];
    const bool inner = i > 0 && i + 1 < line.size();
    const bool besidePunctuation = inner && (IsPunctuation(line[i - 1]) || IsPunctuation(line[i + 1]));
    return (IsPunctuation(unit) && besidePunctuation) || unit == '[' || unit == ']';
}

// Walks from the end, so a run is collected backwards and endRun reverses it again. For an Arabic
// letter X followed by 12, it collects 2 and 1, X ends the run, and the output is 12X. The last
// endRun writes a run that reaches the start of the line.
std::u16string ToVisualOrder(StringView line)
{
    std::u16string output;
    std::u16string leftToRight;
    const auto endRun = [&] {
        output.append(leftToRight.rbegin(), leftToRight.rend());
        leftToRight.clear();
    };

    for (size_t i = line.size(); i-- > 0;) {
        const char16_t unit = line[i];
        if (IsTurnedAlone(line, i)) {
            output += Partner(unit, u"()[]");
        } else if (StaysInReadingOrder(line, i)) {
            leftToRight += Partner(unit, u"()<>");
        } else {
            endRun();
            if (unit != Dropped)
                output += unit;
        }
    }
    endRun();
    return output;
}

/// Exchanges each opening bracket with the first partner that follows Arabic on its line.
void SwapBracketsAroundArabic(std::u16string& text)
{
    constexpr StringView Pairs = u"[](){}";
    // The kinds that have no partner in the rest of this line; looking again for each would be quadratic.
    std::u16string unpaired;
    // A kind can stay in the unpaired list until the line ends: if no partner follows Arabic after
    // one opening bracket, none does after a later one, which has less of the line ahead.
    for (size_t open = 0; open < text.size(); ++open) {
        if (text[open] == '\n')
            unpaired.clear();
        if (!IsOneOf(text[open], u"[({") || IsOneOf(text[open], unpaired))
            continue;
        const char16_t partner = Partner(text[open], Pairs);
        size_t close = open + 1;
        for (bool arabic = false; close < text.size() && text[close] != '\n' && !(arabic && text[close] == partner);
             ++close)
            arabic |= IsArabic(text[close]);
        if (close < text.size() && text[close] == partner) {
            std::swap(text[open], text[close]);
            // Goes on behind the partner's place, which now holds an opening bracket that would
            // otherwise be paired again.
            open = close;
        } else {
            unpaired += text[open];
        }
    }
}

} // namespace

bool StaysInReadingOrder(StringView line, size_t index)
{
    const auto isWordUnit = [](char16_t unit) { return IsCased(unit) || IsNumber(unit); };
    const char16_t unit = line[index];
    const bool inner = index > 0 && index + 1 < line.size();
    const bool betweenWords = inner && isWordUnit(line[index - 1]) && isWordUnit(line[index + 1]);
    // Asked first, because such punctuation would pass the general test below.
    if (IsTurnedAlone(line, index))
        return false;
    // In "New York" the space lies between w and Y and stays in the run; a space beside an Arabic
    // letter is turned. Surrogates stay because turning them one by one would swap the halves of a
    // pair.
    return (unit == ' ' && betweenWords) || isWordUnit(unit) || IsSymbol(unit) || IsPunctuation(unit) ||
        Unicode::IsSurrogate(unit);
}

String FixLine(const String& str, bool showTashkeel, bool useHinduNumbers)
{
    std::vector<TashkeelLocation> marks;
    std::u16string letters = RemoveTashkeel(str, marks);
    Shape(letters);
    // Digits change one for one, so the recorded mark positions still hold; 7 becomes 0x0660 + 7 =
    // 0x0667.
    for (char16_t& unit : letters) {
        if (useHinduNumbers && Unicode::IsAsciiDigit(unit))
            unit = HinduZero + (unit - '0');
    }
    // Marks go back before the turn, because their positions count from the logical start of the
    // line and include the place of a dropped alef.
    return ToVisualOrder(showTashkeel ? ReturnTashkeel(letters, marks) : letters);
}

String FixCustom(const String& str)
{
    std::u16string letters(str.View());
    std::erase_if(letters, IsTashkeel);
    Shape(letters);
    // No positions depend on the length here, so the placeholders can go.
    std::erase(letters, Dropped);
    SwapBracketsAroundArabic(letters);
    return letters;
}

String Join(const String& str)
{
    constexpr char16_t WordJoiner = 0x2060;
    std::u16string letters;
    // The index in the text of each letter kept for shaping. With a diacritic at index 1 it begins
    // 0, 2, which lets the result skip the marks.
    std::vector<size_t> places;
    const StringView units = str.View();
    for (size_t i = 0; i < units.size(); ++i) {
        if (!IsTashkeel(units[i])) {
            letters += units[i];
            places.push_back(i);
        }
    }
    Shape(letters);
    std::u16string joined(units);
    for (size_t k = 0; k < places.size(); ++k) {
        char16_t& unit = joined[places[k]];
        if (IsIgnoredCharacter(unit))
            unit = letters[k] == Dropped ? WordJoiner : letters[k];
    }
    return joined;
}

bool IsShaped(StringView text)
{
    return !std::all_of(text.begin(), text.end(), IsIgnoredCharacter);
}

bool HasArabic(StringView text)
{
    return std::any_of(text.begin(), text.end(), IsArabic);
}

} // namespace Zeph::Rtlform::ArabicFixerTool
