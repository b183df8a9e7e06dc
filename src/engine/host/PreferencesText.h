#pragma once

#include "base/String.h"

#include <map>
#include <optional>
#include <variant>

/// The text of the preferences file: one JSON object of texts and numbers. Any thread.
namespace Zeph::Engine::PreferencesText {

using Value = std::variant<String, int, float>;
using Values = std::map<String, Value>;

struct Reading {
    Values Values;
    /// What could not be read, if anything.
    std::optional<String> Problem;
};

/// Reads member by member, so that what breaks one value costs only that value: a text that is not well-formed UTF-8,
/// a value of another kind, nesting to any depth. Where the text breaks off, the members before are kept. A later
/// member of the same name wins. Escapes of lone surrogates give those units back.
Reading Read(std::string_view utf8);

/// Indented by two blanks, in key order. Always well-formed UTF-8: a lone surrogate, which a script's text may hold, is
/// written as an escape such as "\udc00", which Read gives back as it was.
std::string Write(const Values& values);

} // namespace Zeph::Engine::PreferencesText
