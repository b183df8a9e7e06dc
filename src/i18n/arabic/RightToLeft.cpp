#include "i18n/arabic/RightToLeft.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/Regex.h"
#include "base/Unicode.h"
#include "i18n/arabic/ArabicFixer.h"
#include "i18n/arabic/ArabicFixerTool.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace Zeph::I18n {
namespace {

// Stand-ins that the reshaper moves but does not change.
constexpr char16_t SpanMark = 0x00AC;
constexpr char16_t TagMark = 0x00B6;
// The circled and bracketed numerals, which it places as it does a number.
constexpr char16_t FirstNumeral = 0x2460;
constexpr char16_t LastNumeral = 0x249B;

String Protect(const String& text, const Regex& pattern, char16_t mark, std::vector<String>& pieces)
{
    return pattern.Replace(text, [&](const RegexMatch& match) {
        pieces.push_back(mark == SpanMark ? match.Group("val").Value : match.Value);
        return String::Repeat(mark, 1);
    });
}

/// Puts the pieces back in place of their marks; `mirrored` takes those of each line in reverse.
String Restore(const String& text, char16_t mark, const std::vector<String>& pieces, bool mirrored)
{
    std::vector<String> lines = text.Split('\n');
    size_t first = 0;
    for (String& line : lines) {
        const size_t count = std::min<size_t>(std::count(line.begin(), line.end(), mark), pieces.size() - first);
        String restored;
        size_t used = 0;
        for (const char16_t unit : line) {
            if (unit != mark || used == count) {
                restored += unit;
                continue;
            }
            restored += pieces[first + (mirrored ? count - 1 - used : used)];
            ++used;
        }
        line = std::move(restored);
        first += count;
    }
    return String::Join('\n', lines);
}

/// Swaps each format placeholder for a numeral of its own. Left in the text, "{0}" would get an Arabic digit and no
/// longer be a placeholder.
String ProtectPlaceholders(const String& text, std::map<char16_t, String>& placeholders)
{
    static const Regex pattern(R"(\{[0-9]+(, *-?[0-9]+)?(:[^{}\n]*)?\})");
    char16_t numeral = FirstNumeral;
    return pattern.Replace(text, [&](const RegexMatch& match) {
        while (numeral <= LastNumeral && text.Contains(numeral))
            ++numeral;
        if (numeral > LastNumeral)
            return match.Value;
        placeholders[numeral] = match.Value;
        return String::Repeat(numeral++, 1);
    });
}

Regex ChunkPattern(int maxCharacters)
{
    constexpr int LongestRepeat = 65535;
    static std::mutex mutex;
    static std::map<int, Regex> patterns;
    const std::lock_guard lock(mutex);
    const String pattern = ".{0," + ToString(std::min(maxCharacters, LongestRepeat)) + R"(}(\s+|$))";
    return patterns.try_emplace(maxCharacters, pattern, RegexOptions::Multiline).first->second;
}

String Wrap(const String& text, int maxCharacters)
{
    return ChunkPattern(maxCharacters).Replace(text.Replace("\r\n", "\n"), "$0\n").Replace("\n\n", "\n");
}

/// A tag, in the fixer's own terms.
constexpr std::u16string_view TagPattern = uR"((?></?\w+)(?>(?:[^>'"]+|'[^']*'|"[^"]*")*)>)";

const Regex& Tags()
{
    static const Regex pattern{String(TagPattern)};
    return pattern;
}

/// A tag's name, lower-cased, with "/" in front for a closing tag; empty for one that stands alone.
String PairName(StringView tag)
{
    const StringView inside = tag.substr(1, tag.size() - 2);
    const size_t end = inside.find_first_of(u"= /", inside.starts_with(u'/') ? 1 : 0);
    const String name = String(inside.substr(0, end)).ToLower();
    return name == u"quad" || inside.ends_with(u'/') ? String() : name;
}

/// Exchanges the texts of the tags that open and close one another, before the pieces are turned around: the fixer
/// kept their order, so each would close before it opens.
void ExchangePairs(std::vector<String>& pieces, const std::vector<size_t>& tags)
{
    std::vector<size_t> open;
    for (const size_t tag : tags) {
        const String name = PairName(pieces[tag]);
        if (name.IsEmpty())
            continue;
        if (!name.StartsWith('/')) {
            open.push_back(tag);
        } else if (!open.empty() && u"/" + PairName(pieces[open.back()]) == name) {
            std::swap(pieces[open.back()], pieces[tag]);
            open.pop_back();
        }
    }
}

/// One line of `ToReadingOrder`, appended to `result`.
void AppendInReadingOrder(StringView line, bool markup, String& result, std::vector<TextRun>& runs)
{
    // The pieces that the fixer turned as wholes, from the left: a tag, a run or one unit.
    std::vector<String> pieces;
    std::vector<bool> isRun;
    std::vector<size_t> tags;
    const std::vector<RegexMatch> found = Tags().Matches(String(line));
    auto tag = found.begin();
    for (size_t start = 0; start < line.size();) {
        size_t end = start + 1;
        const bool isTag = tag != found.end() && static_cast<size_t>(tag->Index) == start;
        if (isTag) {
            end = start + tag->Length;
            ++tag;
            tags.push_back(pieces.size());
        } else if (Rtlform::ArabicFixerTool::StaysInReadingOrder(line, start)) {
            const size_t nextTag = tag == found.end() ? line.size() : tag->Index;
            while (end < nextTag && Rtlform::ArabicFixerTool::StaysInReadingOrder(line, end))
                ++end;
        }
        pieces.emplace_back(line.substr(start, end - start));
        isRun.push_back(!isTag && end - start > 1);
        start = end;
    }
    if (markup)
        ExchangePairs(pieces, tags);
    for (size_t i = pieces.size(); i-- > 0;) {
        if (isRun[i])
            runs.push_back({result.Length(), result.Length() + pieces[i].Length()});
        result += pieces[i];
    }
}

} // namespace

String ToReadingOrder(const String& visual, bool markup, std::vector<TextRun>& runs)
{
    runs.clear();
    if (!Unicode::HasRightToLeft(visual))
        return visual;
    String result;
    const std::vector<String> lines = visual.Split('\n');
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            result += '\n';
        AppendInReadingOrder(lines[i], markup, result, runs);
    }
    return result;
}

String ApplyRTLfix(const String& line, int maxCharacters, bool ignoreNumbers)
{
    static const Regex spans(R"(<ignoreRTL>(?<val>.*)<\/ignoreRTL>)");
    static const Regex spansAndNumbers(R"(<ignoreRTL>(?<val>.*)<\/ignoreRTL>|(?<val>\d+))");
    static const Regex markup(String(TagPattern) + R"(|\[.*?\])");

    // There is nothing to turn, and the words of a left-to-right text, such as a fallback to English, would be
    // reordered around their punctuation.
    if (!Unicode::HasRightToLeft(line))
        return line;

    std::vector<String> spanTexts;
    std::vector<String> tags;
    std::map<char16_t, String> placeholders;
    String text;
    try {
        text = Protect(line, ignoreNumbers ? spansAndNumbers : spans, SpanMark, spanTexts);
        text = Protect(text, markup, TagMark, tags);
        text = ProtectPlaceholders(text, placeholders);
        if (maxCharacters > 0)
            text = Wrap(text, maxCharacters);
    } catch (const TimeoutError&) {
        // A text too tangled to search is still shown.
        return Rtlform::ArabicFixer::Fix(line);
    }
    text = Rtlform::ArabicFixer::Fix(text);
    for (const auto& [numeral, placeholder] : placeholders)
        text = text.Replace(numeral, placeholder);
    // Tags keep their order, so that an opening tag still comes before its closing one.
    return Restore(Restore(text, TagMark, tags, false), SpanMark, spanTexts, true);
}

} // namespace Zeph::I18n
