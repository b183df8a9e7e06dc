#pragma once

#include "base/JsonValue.h"

namespace Zeph {

/// Reads the JSON values that follow one another in a text. One thread at a time.
class JsonReader {
public:
    explicit JsonReader(std::string text) : _text(std::move(text)) {}

    /// Whether only white space is left.
    bool IsAtEnd() const;
    /// The next value. Throws a format error, and stays where it is, when that is malformed or missing.
    JsonValue::Pointer Read();

private:
    size_t EndOfNextValue() const;

    std::string _text;
    size_t _position = 0;
};

} // namespace Zeph
