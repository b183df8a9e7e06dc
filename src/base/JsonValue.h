#pragma once

#include "base/JsonFwd.h"
#include "base/String.h"

#include <memory>

namespace Zeph {

enum class JsonKind { Null, Boolean, Number, String, Array, Object };

/// A node of a parsed JSON text, for script code. It never changes, so any thread may use it.
class JsonValue {
public:
    using Pointer = std::shared_ptr<JsonValue>;

    /// `node` shares the ownership of its document.
    explicit JsonValue(std::shared_ptr<const Json> node) : _node(std::move(node)) {}

    /// Throws a format error for a malformed or too deeply nested text.
    static Pointer Parse(std::string_view text);

    const std::shared_ptr<const Json>& Node() const { return _node; }
    JsonKind Kind() const;

    /// The number of items or members. These and the following throw an invalid-cast error for another kind.
    int Count() const;
    /// In the order of the text.
    std::vector<String> Keys() const;
    bool ContainsKey(const std::string& key) const;
    /// Throws a key-not-found error for a missing member.
    Pointer Member(const std::string& key) const;
    /// Throws an index error outside the array.
    Pointer Item(int index) const;

    String ToJson() const;
    /// A string's own text; for the rest the same as ToJson.
    String ToString() const;

private:
    const Json& Expect(JsonKind kind) const;
    Pointer Child(const Json& node) const;

    std::shared_ptr<const Json> _node;
};

} // namespace Zeph
