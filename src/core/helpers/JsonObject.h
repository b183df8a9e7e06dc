#pragma once

#include "base/Any.h"

namespace Zeph {

/// A JSON text, or the text form of an object together with the name of its type.
struct JsonObject {
    template <class Text>
    requires std::convertible_to<Text, String>
    explicit JsonObject(const Text& json) : data(json) {}
    explicit JsonObject(const Any& obj) : data(obj.ToString()), typeName(obj.TypeName()) {}

    String data;
    String typeName;
};

} // namespace Zeph
