#pragma once

#include "base/String.h"

#include <memory>

namespace Zeph {

enum class RegexOptions { None = 0, IgnoreCase = 1, Multiline = 2, Singleline = 16 };

constexpr RegexOptions operator|(RegexOptions left, RegexOptions right)
{
    return static_cast<RegexOptions>(static_cast<int>(left) | static_cast<int>(right));
}

/// What one group captured last. A group that took no part in the match is empty, at index 0.
struct RegexGroup {
    bool Success = false;
    int Index = 0;
    int Length = 0;
    String Value;
};

/// One match; its own fields are those of group 0.
class RegexMatch : public RegexGroup {
public:
    /// Group 0 included. Named groups are numbered after the unnamed ones, and groups of one name are one group.
    int GroupCount() const { return static_cast<int>(_groups.size()) + 1; }
    /// An unknown number or name gives a group without success.
    const RegexGroup& Group(int number) const;
    const RegexGroup& Group(StringArg name) const;

private:
    friend class Regex;

    std::vector<RegexGroup> _groups;
    std::shared_ptr<const std::vector<String>> _names;
};

/// A compiled backtracking expression that matches by UTF-16 unit, in the dialect of script code. Immutable, so
/// threads may share one. A search that backtracks beyond a fixed limit throws TimeoutError instead of hanging.
class Regex {
public:
    using Evaluator = std::function<String(const RegexMatch&)>;

    /// Throws ArgumentError for a malformed pattern.
    explicit Regex(StringArg pattern, RegexOptions options = RegexOptions::None);

    /// A pattern that matches exactly `text`.
    static String Escape(StringArg text);

    bool IsMatch(StringArg text) const;
    /// The first match at or after `start`; check its `Success`.
    RegexMatch Match(StringArg text, int start = 0) const;
    std::vector<RegexMatch> Matches(StringArg text) const;

    /// Replaces every match. The replacement may hold "$1", "${name}", "$&" and "$$".
    String Replace(StringArg text, StringArg replacement) const;
    String Replace(StringArg text, const Evaluator& evaluator) const;
    /// The pieces between the matches, with the captured groups in their places.
    std::vector<String> Split(StringArg text) const;

private:
    struct Program;

    std::shared_ptr<const Program> _program;
};

} // namespace Zeph
