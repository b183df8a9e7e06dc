#pragma once

#include "base/String.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <variant>

namespace Zeph {

/// An object, native or of script code, that an Any holds without knowing what it is.
class AnyObject {
public:
    virtual ~AnyObject() = default;

    virtual String ToString() const = 0;
    /// The short name of its type.
    virtual String TypeName() const = 0;
    virtual bool Equals(const AnyObject& other) const { return this == &other; }
};

/// What C# calls `object`: null, a scalar, a text or some other object. An object that came from script code goes
/// back as the very same one. engine/reflect/Boxing.h puts other native values in and takes them out.
class Any {
public:
    using ObjectPointer = std::shared_ptr<AnyObject>;
    using Variant = std::variant<std::nullptr_t, bool, char16_t, int32_t, uint32_t, int64_t, uint64_t, float, double,
        String, ObjectPointer>;

    Any() = default;
    Any(std::nullptr_t) {}
    Any(String text) : _value(std::move(text)) {}
    Any(const char* text) : _value(String(text)) {}
    Any(const char16_t* text) : _value(String(text)) {}
    explicit Any(ObjectPointer object) : _value(object ? Variant(std::move(object)) : Variant()) {}

    template <class T>
    requires std::is_arithmetic_v<T> Any(T scalar) : _value(scalar) {}

    template <class T>
    Any(const std::optional<T>& value) : Any(value ? Any(*value) : Any())
    {
    }

    bool IsNull() const { return _value.index() == 0; }
    const Variant& Value() const { return _value; }

    /// The value if it is exactly of that alternative, otherwise null.
    template <class T>
    const T* TryGet() const
    {
        return std::get_if<T>(&_value);
    }

    /// Null unless it holds an object.
    const AnyObject* Object() const;

    /// The text that composite formatting gives; empty for null.
    String ToString() const;
    /// The short name of the CLI type, such as "Int32". Throws a null-reference error for null.
    String TypeName() const;

    /// Values of different types are never equal.
    bool operator==(const Any& other) const;

private:
    Variant _value;
};

/// Composite formatting with the arguments that script code passes.
String FormatList(StringArg format, std::span<const Any> args);

} // namespace Zeph
