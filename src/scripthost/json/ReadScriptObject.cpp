/*
 * Builds a script value of a given class from a JSON tree, in the domain that the class belongs
 * to. ReadBoxed makes the outermost value, and Read fills a place in memory by the type expected
 * there, going down through arrays, lists, dictionaries and fields. Each step down pushes its name
 * on one shared path, which Refuse turns into the position in the error. An ObjectReader serves a
 * single call, as its path is not unwound when an error passes through.
 */
#include "base/Format.h"
#include "base/Json.h"
#include "scripthost/ScriptObject.h"
#include "scripthost/json/JsonObjects.h"
#include "scripthost/marshal/Boxes.h"
#include "scripthost/marshal/ManagedList.h"
#include "scripthost/marshal/Marshallers.h"
#include "scripthost/runtime/ManagedField.h"
#include "scripthost/runtime/Mono.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace Zeph {
namespace {

using namespace Interop;

// The number as a T, or nothing if T cannot hold it: 300 gives nothing for a byte, and 1e300
// nothing for a float.
template <class T>
std::optional<T> NumberOf(const Json& json)
{
    if constexpr (std::is_floating_point_v<T>) {
        if (json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<T>::max())
            return json.get<T>();
    } else if (json.is_number_unsigned()) {
        if (std::in_range<T>(json.get<uint64_t>()))
            return json.get<T>();
    } else if (json.is_number()) {
        // A whole number may be written 3.0, as long as a double holds it exactly.
        const auto real = json.get<double>();
        // The wholeness test has to come before get<int64_t>, because converting a double beyond
        // that range is undefined; 1e300 is stopped by the limit of 2^53.
        const bool isWhole = json.is_number_integer() || (real == std::trunc(real) && std::abs(real) <= 0x1p53);
        if (isWhole && std::in_range<T>(json.get<int64_t>()))
            return json.get<T>();
    }
    return std::nullopt;
}

/// The parser has bounded the depth of the document, and with it this recursion.
class ObjectReader {
public:
    ObjectReader(Domain& domain, const JsonValue& root)
        : _domain(domain), _root(root), _values(domain.GetMarshallers().Of(*Engine::TypeOf<JsonValue::Pointer>))
    {
    }

    MonoObject* ReadBoxed(const Json& json, MonoClass* type)
    {
        // The runtime boxes a Nullable as its bare value or as null, so no box of the Nullable
        // itself is made.
        if (MonoClass* held = NullableValueOf(type))
            return json.is_null() ? nullptr : ReadBoxed(json, held);
        // A value type is boxed first and filled inside its box, while a reference is written to
        // the local variable itself. A null for an int therefore yields a box that nothing was
        // written to.
        MonoObject* object = mono_class_is_valuetype(type) ? NewObject(type) : nullptr;
        Read(json, type, object ? mono_object_unbox(object) : &object);
        return object;
    }

private:
    static MonoClass* NullableValueOf(MonoClass* type)
    {
        return Extends(type, "System", "Nullable`1") ? ClassOf(mono_class_get_field_from_name(type, "value")) : nullptr;
    }

    void Read(const Json& json, MonoClass* type, void* place)
    {
        const int code = TypeCodeOf(type);
        const auto readNumber = [&]<class T>(T) { *static_cast<T*>(place) = Require(NumberOf<T>(json), json, type); };
        if (MonoClass* held = code == MONO_TYPE_GENERICINST ? NullableValueOf(type) : nullptr) {
            // With a null only the flag is written, as the nested Read leaves the value's place
            // untouched.
            At<bool>(place, OffsetOf(type, "hasValue")) = !json.is_null();
            Read(json, held, &At<char>(place, OffsetOf(type, "value")));
        } else if (!mono_class_is_valuetype(type)) {
            // A JSON null becomes a null reference, except where a JsonValue is wanted: that gets
            // an object holding the null node.
            Store(place, json.is_null() && type != _values.Class() ? nullptr : ReadReference(json, type));
        } else if (json.is_null() || VisitNumber(code, readNumber)) {
            return;
        } else if (code == MONO_TYPE_BOOLEAN && json.is_boolean()) {
            *static_cast<bool*>(place) = json.get<bool>();
        } else if (mono_class_is_enum(type)) {
            ReadEnum(json, type, place);
        } else {
            ReadFields(json, type, place);
        }
    }

    void ReadEnum(const Json& json, MonoClass* type, void* place)
    {
        if (!json.is_string())
            return Read(json, mono_class_from_mono_type(mono_class_enum_basetype(type)), place);
        try {
            MonoObject* value = _domain.CallHelper("ParseEnum", {TypeObjectOf(type), TextOf(json)});
            // An enumeration can be as small as one byte, so only the type's own size is copied;
            // more would overwrite whatever lies next to it.
            std::memcpy(place, mono_object_unbox(value), static_cast<size_t>(mono_class_value_size(type, nullptr)));
        } catch (const Error&) {
            Refuse(json, type);
        }
    }

    MonoObject* ReadReference(const Json& json, MonoClass* type)
    {
        if (type == _values.Class() || (type == mono_get_object_class() && json.is_structured())) {
            // The pointer shares ownership of the whole document but points at one node, so a part
            // needs no copy and keeps the tree alive.
            const auto value = std::make_shared<JsonValue>(std::shared_ptr<const Json>(_root.Node(), &json));
            return _values.Box(&value);
        }
        if (type == mono_get_object_class())
            return ReadBoxed(json, NaturalTypeOf(json));
        if (json.is_string() && type == mono_get_string_class())
            return TextOf(json);
        if (json.is_array())
            return ReadSequence(json, type);
        if (json.is_object() && Extends(type, "System.Collections.Generic", "Dictionary`2"))
            return ReadDictionary(json, type);

        // Checked before Create, so that no constructor runs for a type that is refused.
        // ReadFields checks again because structs reach it directly.
        CheckHasFields(json, type);
        MonoObject* object = Create(type);
        ReadFields(json, type, object);
        return object;
    }

    // What an `object` gets for a scalar: 5 becomes an int, 3000000000 a long, and 3.0 or a number
    // beyond int64_t a double. Null does not get here, as Read has stored it already.
    static MonoClass* NaturalTypeOf(const Json& json)
    {
        if (!json.is_number())
            return json.is_string() ? mono_get_string_class() : mono_get_boolean_class();
        if (json.is_number_float() || !NumberOf<int64_t>(json))
            return mono_get_double_class();
        return NumberOf<int32_t>(json) ? mono_get_int32_class() : mono_get_int64_class();
    }

    MonoObject* ReadSequence(const Json& json, MonoClass* type)
    {
        if (TypeCodeOf(type) == MONO_TYPE_SZARRAY) {
            MonoClass* element = mono_class_get_element_class(type);
            MonoObject* array = NewArray(element, json.size());
            const auto stride = static_cast<size_t>(mono_class_array_element_size(element));
            for (size_t i = 0; i < json.size(); ++i)
                ReadPart(std::to_string(i), json[i], element, ItemsOf(array) + i * stride);
            return array;
        }
        if (!Extends(type, "System.Collections.Generic", "List`1"))
            Refuse(json, type);
        const ManagedList access(type);
        MonoObject* list = Create(type);
        for (size_t i = 0; i < json.size(); ++i)
            ReadPart(std::to_string(i), json[i], access.ElementClass(), access.Append(list));
        return list;
    }

    MonoObject* ReadDictionary(const Json& json, MonoClass* type)
    {
        auto** types = reinterpret_cast<MonoObject**>(ItemsOf(_domain.CallHelper("EntryTypes", {TypeObjectOf(type)})));
        MonoClass* keyType = ClassOfTypeObject(types[0]);
        MonoClass* valueType = ClassOfTypeObject(types[1]);
        // The empty visitor only asks whether the key type is numeric.
        const bool hasNumberKeys = VisitNumber(TypeCodeOf(keyType), [](auto) {});

        MonoObject* dictionary = Create(type);
        for (const auto& member : json.items()) {
            _path.push_back(member.key());
            // JSON member names are strings, so for an int key "12" is parsed to 12. Parsing
            // without exceptions turns "abc" into a non-number, which goes on as a string and is
            // then refused with its path.
            const Json number = hasNumberKeys ? Json::parse(member.key(), nullptr, false) : Json();
            MonoObject* key = ReadBoxed(number.is_number() ? number : Json(member.key()), keyType);
            _domain.CallHelper("SetEntry", {dictionary, key, ReadBoxed(member.value(), valueType)});
            _path.pop_back();
        }
        return dictionary;
    }

    /// `fields` is an object or an unboxed struct.
    void ReadFields(const Json& json, MonoClass* type, void* fields)
    {
        CheckHasFields(json, type);
        const auto [known, isNew] = _fields.try_emplace(type);
        if (isNew)
            known->second = ManagedField::PublicStateOf(type);
        // Nested reads may add classes to `_fields` and rehash it, which invalidates the iterator
        // `known` but not the vector that the loop binds once at its start. Going by fields rather
        // than by members leaves a field without a member as it was.
        for (const ManagedField& field : known->second) {
            if (const auto member = json.find(field.Name.ToUtf8()); member != json.end())
                ReadPart(member.key(), *member, field.Type, &At<char>(fields, field.Offset));
        }
    }

    void ReadPart(const std::string& name, const Json& json, MonoClass* type, void* place)
    {
        _path.push_back(name);
        Read(json, type, place);
        _path.pop_back();
    }

    void CheckHasFields(const Json& json, MonoClass* type) const
    {
        if (!json.is_object() || !IsPlainData(type))
            Refuse(json, type);
    }

    MonoObject* Create(MonoClass* type)
    {
        bool nonPublic = true;
        return _domain.CallHelper("Create", {TypeObjectOf(type), &nonPublic});
    }

    static MonoObject* TextOf(const Json& json) { return NewString(String(json.get_ref<const std::string&>())); }

    template <class T>
    T Require(std::optional<T> value, const Json& json, MonoClass* type) const
    {
        if (!value)
            Refuse(json, type);
        return *value;
    }

    // Joins the steps into a position: with `{"items":[1,"x"]}` and a list of ints, the "x" is
    // reported at "/items/1". The root's position is empty.
    [[noreturn]] void Refuse(const Json& json, MonoClass* type) const
    {
        String path;
        for (const std::string& step : _path)
            path += "/" + step;
        throw FormatError(
            Format("The JSON {0} at \"{1}\" cannot be read as {2}.", json.type_name(), path, FullNameOf(type)));
    }

    Domain& _domain;
    const JsonValue& _root;
    const Marshaller& _values;
    std::vector<std::string> _path;
    std::unordered_map<MonoClass*, std::vector<ManagedField>> _fields;
};

} // namespace

Any ReadScriptObject(const Any& type, const JsonValue& json)
{
    const Handle& handle = ScriptObject::From(type).GetHandle();
    Domain& domain = handle.GetDomain();
    // The scope has to be open before a script object is touched, and stay open until ToAny has
    // converted the result.
    const Scope scope(domain);
    return ToAny(domain, ObjectReader(domain, json).ReadBoxed(*json.Node(), ClassOfTypeObject(handle.Get())));
}

} // namespace Zeph
