#pragma once

#include "base/Json.h"

#include <optional>

namespace Zeph {

/// Reads the members of a JSON object that came from outside. What is not of the expected kind throws a format error
/// that names the member and never quotes its value. A member that is null counts as absent.
class JsonRecord {
public:
    explicit JsonRecord(Json object);

    std::optional<String> OptionalText(const char* key) const;
    std::optional<int> OptionalInt(const char* key) const;

    /// These also throw for a member that is absent.
    String Text(const char* key) const;
    int Int(const char* key) const;

    /// Null when it is absent.
    const Json& Member(const char* key) const;

private:
    Json _object;
};

} // namespace Zeph
