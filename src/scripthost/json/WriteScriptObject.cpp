/*
 * Turns a script value into a JSON tree in native memory and then into text. Plain strings and
 * numbers are converted directly, while an object goes to ObjectWriter in its own domain. Its
 * Write picks a form by the runtime type and is called again for items, entries and fields with
 * the depth raised by one. That depth is what stops an object that contains itself.
 */
#include "base/Json.h"
#include "scripthost/ScriptObject.h"
#include "scripthost/json/JsonObjects.h"
#include "scripthost/marshal/Marshallers.h"
#include "scripthost/runtime/ManagedField.h"
#include "scripthost/runtime/Mono.h"

#include <charconv>

namespace Zeph {
namespace {

using namespace Interop;

// The outermost object has depth 0, so 128 levels below it still pass and the next one throws.
constexpr int MaxDepth = 128;

template <class T>
Json FromNumber(T value)
{
    return value;
}

/// Widening alone would write 0.1f as 0.10000000149011612.
Json FromNumber(float value)
{
    // to_chars yields the shortest digits that still identify the float, here `0.1`, and reading
    // them back as a double gives the value that is written as 0.1.
    char digits[32];
    double widened = value;
    std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, widened);
    return widened;
}

class ObjectWriter {
public:
    explicit ObjectWriter(Domain& domain)
        : _domain(domain), _values(domain.GetMarshallers().Of(*Engine::TypeOf<JsonValue::Pointer>))
    {
    }

    Json Write(MonoObject* object, int depth)
    {
        if (!object)
            return nullptr;
        if (depth > MaxDepth)
            throw InvalidOperationError("The object contains itself, or is nested too deeply to be written as JSON.");

        MonoClass* type = mono_object_get_class(object);
        // An enumeration counts as its underlying number, so that VisitNumber below accepts it.
        const int code =
            mono_class_is_enum(type) ? mono_type_get_type(mono_class_enum_basetype(type)) : TypeCodeOf(type);
        Json number;
        if (VisitNumber(code, [&]<class T>(T) { number = FromNumber(Unboxed<T>(object)); }))
            return number;
        if (code == MONO_TYPE_BOOLEAN)
            return Unboxed<bool>(object);
        if (code == MONO_TYPE_STRING)
            return ToUtf8(ViewOf(object));
        if (type == _values.Class()) {
            JsonValue::Pointer value;
            _values.Unbox(object, &value);
            return *value->Node();
        }
        // The order matters: a dictionary is enumerable as well and would come out as an array,
        // and so would a string had it not been handled above.
        if (Implements(object, "IDictionary"))
            return WriteDictionary(object, depth);
        if (Implements(object, "IEnumerable"))
            return WriteSequence(object, depth);
        return WriteFields(object, depth);
    }

private:
    static bool Implements(MonoObject* object, const char* name)
    {
        return mono_object_isinst(object, mono_class_from_name(mono_get_corlib(), "System.Collections", name));
    }

    static std::span<MonoObject*> ObjectsIn(MonoObject* array)
    {
        return {reinterpret_cast<MonoObject**>(ItemsOf(array)), LengthOf(array)};
    }

    Json WriteSequence(MonoObject* sequence, int depth)
    {
        Json json = Json::array();
        for (MonoObject* item : ObjectsIn(_domain.CallHelper("Items", {sequence})))
            json.push_back(Write(item, depth + 1));
        return json;
    }

    Json WriteDictionary(MonoObject* dictionary, int depth)
    {
        Json json = Json::object();
        const auto entries = ObjectsIn(_domain.CallHelper("Entries", {dictionary}));
        // The helper's array is flat, with each key followed by its value.
        for (size_t i = 0; i < entries.size(); i += 2) {
            const Json key = Write(entries[i], depth + 1);
            // A JSON name must be a string, so the key 5 is written as "5". Of two keys with the
            // same text, the later value stays.
            json[key.is_string() ? key.get<std::string>() : key.dump()] = Write(entries[i + 1], depth + 1);
        }
        return json;
    }

    Json WriteFields(MonoObject* object, int depth)
    {
        MonoClass* type = mono_object_get_class(object);
        if (!IsPlainData(type))
            throw NotSupportedError(FullNameOf(type) + " cannot be written as JSON.");
        Json json = Json::object();
        for (const ManagedField& field : ManagedField::PublicStateOf(type))
            json[field.Name.ToUtf8()] =
                Write(mono_field_get_value_object(mono_domain_get(), field.Field, object), depth + 1);
        return json;
    }

    Domain& _domain;
    const Marshaller& _values;
};

} // namespace

String WriteScriptObject(const Any& value)
{
    const auto write = []<class T>(const T& held) -> Json {
        if constexpr (std::is_same_v<T, Any::ObjectPointer>) {
            const Handle& handle = ScriptObject::From(Any(held)).GetHandle();
            // Needed while the object is walked. The resulting tree is native, so dump can run
            // after the scope has closed.
            const Scope scope(handle.GetDomain());
            return ObjectWriter(handle.GetDomain()).Write(handle.Get(), 0);
        } else if constexpr (std::is_same_v<T, String> || std::is_same_v<T, char16_t>) {
            // A single character is written as a text of length one, not as its code.
            return ToUtf8(StringArg(held));
        } else {
            return FromNumber(held);
        }
    };
    return std::visit(write, value.Value()).dump();
}

} // namespace Zeph
