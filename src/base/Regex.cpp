/*
 * Compiles patterns with the 16-bit PCRE2 library and builds matching, replacing and splitting on
 * one function, Program::Search. The library numbers groups in pattern order, while callers see
 * the unnamed ones first and the named ones after them, with equal names merged. Search returns
 * offsets in a buffer that belongs to the thread, so Match copies them into a RegexMatch before
 * another search can overwrite them. Matches repeats Match, and Replace and Split walk the list it
 * returns.
 */
#include "base/Regex.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/Parse.h"

#include <algorithm>

// Must come before the header: it makes the generic pcre2_ names stand for the 16-bit functions,
// which fit char16_t.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

namespace Zeph {
namespace {

// Passing this limit makes pcre2_match fail, which Search turns into a TimeoutError.
constexpr uint32_t MatchLimit = 10'000'000;
constexpr size_t MaxStackBytes = 32 << 20;

template <class T>
using Owner = std::unique_ptr<T, void (*)(T*)>;

/// What a search writes to, kept per thread so that searching does not allocate.
class Scratch {
public:
    Scratch()
    {
        pcre2_set_match_limit(_context.get(), MatchLimit);
        pcre2_jit_stack_assign(_context.get(), nullptr, _stack.get());
    }

    pcre2_match_context* Context() const { return _context.get(); }

    pcre2_match_data* Data(size_t groupCount)
    {
        // The block only grows, and one larger than a pattern needs does no harm. Replacing it
        // invalidates the offsets handed out before.
        if (!_data || pcre2_get_ovector_count(_data.get()) < groupCount)
            _data.reset(pcre2_match_data_create(static_cast<uint32_t>(groupCount), nullptr));
        return _data.get();
    }

private:
    // Declared before the context that refers to it, so it is freed later. It grows from 32 KiB to
    // at most 32 MiB.
    Owner<pcre2_jit_stack> _stack{pcre2_jit_stack_create(32 << 10, MaxStackBytes, nullptr), pcre2_jit_stack_free};
    Owner<pcre2_match_context> _context{pcre2_match_context_create(nullptr), pcre2_match_context_free};
    Owner<pcre2_match_data> _data{nullptr, pcre2_match_data_free};
};

PCRE2_SPTR Units(StringView text)
{
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? u"" : text.data());
}

String MessageOf(int code)
{
    char16_t message[256] = {};
    pcre2_get_error_message(code, reinterpret_cast<PCRE2_UCHAR*>(message), std::size(message));
    return message;
}

uint32_t FlagsOf(RegexOptions options)
{
    // An option is set when adding it changes nothing: IgnoreCase with Singleline is 17, and 17 |
    // 16 is still 17, but 17 | 2 is 19, so Multiline is off.
    const auto flag = [&](RegexOptions option, uint32_t bit) { return (options | option) == options ? bit : 0; };
    // Without the UTF flag a surrogate is a character of its own, as it is for script code.
    return PCRE2_UCP | PCRE2_ALT_BSUX | PCRE2_DUPNAMES | flag(RegexOptions::IgnoreCase, PCRE2_CASELESS) |
        flag(RegexOptions::Multiline, PCRE2_MULTILINE | PCRE2_ALT_CIRCUMFLEX) |
        flag(RegexOptions::Singleline, PCRE2_DOTALL);
}

/// The name of each of the library's groups; empty for an unnamed one.
std::vector<String> GroupNamesOf(const pcre2_code* code)
{
    uint32_t groupCount = 0;
    uint32_t nameCount = 0;
    uint32_t entrySize = 0;
    const char16_t* entry = nullptr;
    pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &groupCount);
    pcre2_pattern_info(code, PCRE2_INFO_NAMECOUNT, &nameCount);
    pcre2_pattern_info(code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
    pcre2_pattern_info(code, PCRE2_INFO_NAMETABLE, &entry);
    std::vector<String> names(groupCount + 1);
    // A table entry is one unit with the group's number, then its zero-terminated name, and its
    // size counts units, not bytes. Group 0 has no entry and stays unnamed.
    for (uint32_t i = 0; i < nameCount; ++i, entry += entrySize)
        names[entry[0]] = entry + 1;
    return names;
}

/// Appends what the reference after a '$' stands for and returns its length; 0 when it is no reference.
size_t AppendReference(String& result, StringView reference, const RegexMatch& match, const std::vector<String>& names)
{
    if (reference.starts_with(u'$') || reference.starts_with(u'&')) {
        result += reference[0] == u'$' ? StringView(u"$") : match.Value.View();
        return 1;
    }
    const bool braced = reference.starts_with(u'{') && reference.find(u'}') != StringView::npos;
    // Digits are taken greedily: "$12" means group 12, and where there is none, it stays as
    // written rather than becoming group 1 and a '2'.
    const StringView name = braced ? reference.substr(1, reference.find(u'}') - 1)
                                   : reference.substr(0, reference.find_first_not_of(u"0123456789"));
    // An unknown name yields names.size(), which equals the group count, and so fails the next
    // check.
    const int number =
        TryParseInt(name).value_or(static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin()));
    if (name.empty() || number < 0 || number >= match.GroupCount())
        return 0;
    result += match.Group(number).Value;
    return name.size() + (braced ? 2 : 0);
}

} // namespace

struct Regex::Program {
    Owner<pcre2_code> Code{nullptr, pcre2_code_free};
    /// Our number for each of the library's groups.
    std::vector<size_t> Numbers;
    /// By our number; empty for an unnamed group.
    std::vector<String> Names;

    void NumberGroups()
    {
        const std::vector<String> libraryNames = GroupNamesOf(Code.get());
        // Slots for the unnamed groups, group 0 among them, come first. For "(?'n'x)(y)(?'n'z)"
        // the library's names are "", "n", "", "n"; Names becomes "", "", "n" and Numbers 0, 2, 1,
        // 2.
        Names.resize(std::count(libraryNames.begin(), libraryNames.end(), String()));
        size_t nextUnnamed = 0;
        for (const String& name : libraryNames) {
            const size_t number =
                name.IsEmpty() ? nextUnnamed++ : std::find(Names.begin(), Names.end(), name) - Names.begin();
            if (number == Names.size())
                Names.push_back(name);
            Numbers.push_back(number);
        }
    }

    /// The start and end offsets of the groups, valid until this thread's next search; null without a match.
    const size_t* Search(StringView text, size_t start) const
    {
        thread_local Scratch scratch;
        pcre2_match_data* data = scratch.Data(Numbers.size());
        // The start is passed as an offset instead of cutting the text, so lookbehind, '^' and
        // word boundaries still see what stands before it.
        const int result = pcre2_match(Code.get(), Units(text), text.size(), start, 0, data, scratch.Context());
        if (result < PCRE2_ERROR_NOMATCH)
            throw TimeoutError("The regular expression gave up: " + MessageOf(result));
        return result == PCRE2_ERROR_NOMATCH ? nullptr : pcre2_get_ovector_pointer(data);
    }
};

const RegexGroup& RegexMatch::Group(int number) const
{
    static const RegexGroup failed;
    if (number == 0)
        return *this;
    return number > 0 && number < GroupCount() ? _groups[number - 1] : failed;
}

const RegexGroup& RegexMatch::Group(StringArg name) const
{
    if (!_names)
        return Group(-1);
    return Group(static_cast<int>(std::find(_names->begin(), _names->end(), name.View()) - _names->begin()));
}

Regex::Regex(StringArg pattern, RegexOptions options)
{
    auto program = std::make_shared<Program>();
    int error = 0;
    size_t offset = 0;
    program->Code.reset(
        pcre2_compile(Units(pattern), pattern.View().size(), FlagsOf(options), &error, &offset, nullptr));
    if (!program->Code)
        throw ArgumentError(Format("Invalid pattern \"{0}\" at offset {1}: {2}", pattern, offset, MessageOf(error)));
    // Where native code cannot be generated, searching falls back to the library's interpreter.
    pcre2_jit_compile(program->Code.get(), PCRE2_JIT_COMPLETE);
    program->NumberGroups();
    _program = std::move(program);
}

String Regex::Escape(StringArg text)
{
    String pattern;
    for (const char16_t unit : text.View()) {
        // '-' is escaped as well, so the result can also stand inside a character class.
        if (StringView(u"\\*+?|{}[]()^$.#-").find(unit) != StringView::npos)
            pattern += '\\';
        pattern += unit;
    }
    return pattern;
}

bool Regex::IsMatch(StringArg text) const
{
    return _program->Search(text, 0) != nullptr;
}

RegexMatch Regex::Match(StringArg text, int start) const
{
    if (start < 0 || start > std::ssize(text.View()))
        throw ArgumentOutOfRangeError("The start of a search must lie inside the text.");
    RegexMatch match;
    const size_t* offsets = _program->Search(text, start);
    if (!offsets)
        return match;
    // Shares ownership of the whole program while pointing at its names, so a match may outlive
    // its Regex.
    match._names = {_program, &_program->Names};
    match._groups.resize(_program->Names.size() - 1);
    for (const size_t number : _program->Numbers) {
        const size_t begin = *offsets++;
        const size_t length = *offsets++ - begin;
        if (begin != PCRE2_UNSET) {
            // Group 0 is the match object itself; assigning through RegexGroup& leaves its other
            // fields alone. Of groups that share a name, the last in the pattern that took part
            // wins.
            RegexGroup& group = number == 0 ? match : match._groups[number - 1];
            group = {true, static_cast<int>(begin), static_cast<int>(length), text.View().substr(begin, length)};
        }
    }
    return match;
}

std::vector<RegexMatch> Regex::Matches(StringArg text) const
{
    std::vector<RegexMatch> matches;
    for (int start = 0; start <= std::ssize(text.View());) {
        RegexMatch match = Match(text, start);
        if (!match.Success)
            break;
        // An empty match moves on by one, or the loop would never end. "a*" on "baa" matches at 0
        // (empty), at 1 (two units) and at 3 (empty).
        start = match.Index + std::max(match.Length, 1);
        matches.push_back(std::move(match));
    }
    return matches;
}

String Regex::Replace(StringArg text, StringArg replacement) const
{
    return Replace(text, [&](const RegexMatch& match) {
        String result;
        StringView rest = replacement;
        for (size_t dollar = rest.find(u'$'); dollar != StringView::npos; dollar = rest.find(u'$')) {
            result += rest.substr(0, dollar);
            rest.remove_prefix(dollar + 1);
            const size_t length = AppendReference(result, rest, match, _program->Names);
            // A '$' that starts no reference is kept. "$$1" gives "$1": the pair is used up
            // together, so the 1 is plain text.
            if (length == 0)
                result += '$';
            rest.remove_prefix(length);
        }
        return result + rest;
    });
}

String Regex::Replace(StringArg text, const Evaluator& evaluator) const
{
    String result;
    int done = 0;
    // All matches are found before the first call, so the evaluator may itself search.
    for (const RegexMatch& match : Matches(text)) {
        result += text.View().substr(done, match.Index - done);
        result += evaluator(match);
        done = match.Index + match.Length;
    }
    return result + text.View().substr(done);
}

std::vector<String> Regex::Split(StringArg text) const
{
    std::vector<String> pieces;
    int done = 0;
    for (const RegexMatch& match : Matches(text)) {
        pieces.emplace_back(text.View().substr(done, match.Index - done));
        for (const RegexGroup& group : match._groups) {
            // Splitting "a,b" at "(,)" gives "a", ",", "b"; groups that took no part add nothing.
            if (group.Success)
                pieces.push_back(group.Value);
        }
        done = match.Index + match.Length;
    }
    pieces.emplace_back(text.View().substr(done));
    return pieces;
}

} // namespace Zeph
