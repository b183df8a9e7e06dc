/*
 * Moves saved fields between JSON and objects through the getters and setters in the registry.
 * Reader builds each value in a Temporary by the kind of its type and then hands it to the field's
 * setter; ReferenceWalker follows the same types through the JSON alone and reports references.
 * CopyFields takes values from one object, lets Detach separate them from the original, and sets
 * them on another. Reading and copying both end by telling the object that its fields are in
 * place, which is skipped if anything throws earlier.
 */
#include "engine/reflect/SavedValues.h"

#include "base/Json.h"
#include "engine/math/Color.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/SerializationReceiver.h"
#include "engine/reflect/Temporary.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Zeph::Engine {
namespace {

const Lifetime& LifetimeOf(const TypeInfo& type)
{
    return Registry::Global().LifetimeOf(type);
}

// Recursion reaches the root class before any field is visited, so a setter in a derived class can
// count on base fields having been handled.
template <class Visit>
void ForEachField(const ClassInfo& info, Visit&& visit)
{
    if (info.Base)
        ForEachField(*info.Base, visit);
    for (const SavedField& field : info.SavedFields)
        visit(field);
}

/// An instance of `info` as the class that `function` takes.
void* SelfFor(const Callable& function, const ClassInfo& info, void* instance)
{
    // The first parameter is the object. An accessor declared by a base class needs the address of
    // that base part, which can differ from the address of the whole instance.
    const std::type_info* taken = function.Type->Parameters[0].Type->Id;
    return taken == info.Id ? instance : info.Upcast(instance, Registry::Global().Get(*taken));
}

void Assign(const SavedField& field, const ClassInfo& info, void* instance, void* value)
{
    void* const arguments[] = {SelfFor(field.Set, info, instance), value};
    field.Set(arguments, nullptr);
}

void Require(bool fits, const char* expected)
{
    if (!fits)
        throw FormatError(String("expected ") + expected);
}

template <class T>
void ReadNumber(const Json& json, void* value)
{
    // The bound is checked as a double before narrowing, so 1e39 is refused for a float instead of
    // overflowing.
    if constexpr (std::is_floating_point_v<T>)
        Require(json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<T>::max(), "a number");
    else if (json.is_number_unsigned())
        Require(std::in_range<T>(json.get<uint64_t>()), "a smaller number");
    else
        Require(json.is_number_integer() && std::in_range<T>(json.get<int64_t>()), "a whole number in range");
    *static_cast<T*>(value) = json.get<T>();
}

// Nested values add one prefix per level as the error passes outwards, giving a path such as
// "Outer.Items: Inner.Count: expected a whole number in range". The class named is the one being
// read, even if a base declares the field.
FormatError FieldError(const ClassInfo& info, const SavedField& field, const Error& error)
{
    return FormatError(info.Name + "." + field.Name + ": " + error.Message());
}

// Mirrors the way Reader descends, but ignores a mismatch instead of throwing. It keeps a
// reference to the visitor, which must outlive it.
class ReferenceWalker {
public:
    explicit ReferenceWalker(const ReferenceVisitor& visit) : _visit(visit) {}

    void WalkFields(const ClassInfo& info, const Json& json) const
    {
        if (!json.is_object())
            return;
        ForEachField(info, [&](const SavedField& field) {
            const auto member = json.find(field.Name);
            // An absent field holds no reference, and keys that match no field are never looked
            // at.
            if (member == json.end())
                return;
            try {
                Walk(*field.Get.Type->Result, *member);
            } catch (const Error& error) {
                throw FieldError(info, field, error);
            }
        });
    }

private:
    void Walk(const TypeInfo& type, const Json& json) const
    {
        if (json.is_null())
            return;
        if (type.Kind == TypeKind::Ref)
            return _visit(json, Registry::Global().Get(*type.Arguments[0]->Id));
        if (type.Kind == TypeKind::Optional)
            return Walk(*type.Arguments[0], json);
        if ((type.Kind == TypeKind::Vector || type.Kind == TypeKind::List) && json.is_array()) {
            for (const Json& item : json)
                Walk(*type.Arguments[0], item);
        }
        if (type.Kind != TypeKind::Named)
            return;
        const ClassInfo& info = Registry::Global().Get(*type.Id);
        // Mirrors and enumerations are read as numbers, colour texts or enumerator names, so there
        // are no fields to descend into.
        if (info.Kind != ClassKind::Mirror && info.Kind != ClassKind::Enum)
            WalkFields(info, json);
    }

    const ReferenceVisitor& _visit;
};

// Turns JSON into values by recursion over TypeInfo. Read expects `value` to be already
// default-constructed, which lets null simply leave an optional or a reference empty. The resolver
// is held by reference and must outlive the reader.
class Reader {
public:
    explicit Reader(const ReferenceResolver& resolve) : _resolve(resolve) {}

    void ReadFields(const ClassInfo& info, void* instance, const Json& json) const
    {
        Require(json.is_object(), "an object");
        std::vector<std::string_view> known = {"type"};
        ForEachField(info, [&](const SavedField& field) {
            // Noted even when the JSON lacks the field, since the list serves to recognise keys,
            // not to require them.
            known.emplace_back(field.Name);
            if (const auto member = json.find(field.Name); member != json.end())
                ReadField(field, info, instance, *member);
        });
        // Unknown keys are found only after the known fields have been set, so an object can be
        // partly changed when this throws.
        for (const auto& member : json.items()) {
            if (std::find(known.begin(), known.end(), member.key()) == known.end())
                throw FormatError(info.Name + " has no saved field " + member.key());
        }
    }

private:
    void ReadField(const SavedField& field, const ClassInfo& info, void* instance, const Json& json) const
    {
        try {
            const TypeInfo& type = *field.Get.Type->Result;
            // Reading starts from a fresh default, not from the object's current value. A record
            // that omits a member therefore gets that member's default, and a null reference
            // clears the field. If Read throws, the field keeps what it had.
            const Temporary value(LifetimeOf(type));
            Read(type, json, value.Get());
            Assign(field, info, instance, value.Get());
        } catch (const Error& error) {
            throw FieldError(info, field, error);
        }
    }

    void Read(const TypeInfo& type, const Json& json, void* value) const
    {
        // From SByte to Double.
        static constexpr void (*Numbers[])(const Json&, void*) = {ReadNumber<int8_t>, ReadNumber<uint8_t>,
            ReadNumber<int16_t>, ReadNumber<uint16_t>, ReadNumber<int32_t>, ReadNumber<uint32_t>, ReadNumber<int64_t>,
            ReadNumber<uint64_t>, ReadNumber<float>, ReadNumber<double>};
        // The table is indexed by distance from SByte, so its order must match TypeKind. Int is 7
        // and SByte is 3, which gives index 4, ReadNumber<int32_t>.
        if (type.Kind >= TypeKind::SByte && type.Kind <= TypeKind::Double)
            return Numbers[static_cast<int>(type.Kind) - static_cast<int>(TypeKind::SByte)](json, value);

        switch (type.Kind) {
        case TypeKind::Bool:
            Require(json.is_boolean(), "true or false");
            *static_cast<bool*>(value) = json.get<bool>();
            return;
        case TypeKind::Char:
            Require(TextOf(json).Length() == 1, "one character");
            *static_cast<char16_t*>(value) = TextOf(json)[0];
            return;
        case TypeKind::String:
            *static_cast<String*>(value) = TextOf(json);
            return;
        case TypeKind::Optional:
            if (!json.is_null())
                Read(*type.Arguments[0], json, type.As<OptionalOperations>().Emplace(value));
            return;
        case TypeKind::Ref:
            return ReadReference(type, json, value);
        case TypeKind::Vector:
        case TypeKind::List:
            return ReadItems(type, json, value);
        case TypeKind::Named:
            return ReadNamed(Registry::Global().Get(*type.Id), json, value);
        default:
            throw FormatError(NativeName(*type.Id) + " cannot be read from a file");
        }
    }

    static String TextOf(const Json& json)
    {
        Require(json.is_string(), "a text");
        return json.get<String>();
    }

    void ReadReference(const TypeInfo& type, const Json& json, void* value) const
    {
        if (json.is_null())
            return;
        const ClassInfo& wanted = Registry::Global().Get(*type.Arguments[0]->Id);
        const Ref<Object> found = _resolve(json, wanted);
        // The resolver may return an object of any class, and Set takes a plain Object pointer, so
        // the class is checked first. Null passes and is stored as null.
        if (found && !Registry::Global().ClassOf(*found).IsA(wanted))
            throw FormatError(ToJsonText(json) + " names no " + wanted.Name);
        type.As<RefOperations>().Set(value, found.Get());
    }

    void ReadItems(const TypeInfo& type, const Json& json, void* value) const
    {
        Require(json.is_array(), "an array");
        const Lifetime& values = LifetimeOf(*type.Arguments[0]);
        // A vector gets all its slots at once and each is assigned below; a list grows by Add.
        if (type.Kind == TypeKind::Vector)
            type.As<VectorOperations>().Resize(value, json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            const Temporary item(values);
            Read(*type.Arguments[0], json[i], item.Get());
            if (type.Kind == TypeKind::List)
                type.As<ListOperations>().Add(value, item.Get());
            else if (auto* items = static_cast<char*>(type.As<VectorOperations>().Data(value)))
                values.Assign(items + i * values.Size, item.Get());
            else
                (*static_cast<std::vector<bool>*>(value))[i] = *static_cast<bool*>(item.Get());
        }
    }

    void ReadNamed(const ClassInfo& info, const Json& json, void* value) const
    {
        if (info.Kind == ClassKind::Mirror)
            return ReadParts(info, json, value);
        // Enumerations are handled last; whatever is neither a mirror nor an enumeration is read
        // as an object with fields.
        if (info.Kind != ClassKind::Enum)
            return ReadFields(info, value, json);
        if (!json.is_string())
            return Read(*info.Underlying, json, value);
        const std::optional<int64_t> number = info.EnumeratorValue(TextOf(json));
        Require(number.has_value(), "the name of an enumerator");
        // The enumerator's number goes back through Read as JSON, so it is range-checked and
        // stored at the width of the underlying type, just like a number in the file.
        Read(*info.Underlying, *number, value);
    }

    /// Every mirrored type that files hold, Color32 aside, is a row of floats.
    static void ReadParts(const ClassInfo& info, const Json& json, void* value)
    {
        // The number of floats follows from the size of the type: 12 bytes make three.
        if (*info.Id != typeid(Color) && *info.Id != typeid(Color32))
            return ReadFloats(json, static_cast<float*>(value), info.Values.Size / sizeof(float));
        // For anything but a text this is a placeholder that passes the check below and is then
        // replaced from the array.
        std::optional<Color> color = json.is_string() ? Color::TryParseHtml(TextOf(json)) : Color();
        Require(color.has_value(), "a colour");
        if (!json.is_string()) {
            float parts[4] = {0, 0, 0, 1};
            // Three numbers leave alpha at the 1 set above. Any other size asks for four, so two
            // or five numbers are refused.
            ReadFloats(json, parts, json.size() == 3 ? 3 : 4);
            color = Color{parts[0], parts[1], parts[2], parts[3]};
        }
        if (*info.Id == typeid(Color))
            *static_cast<Color*>(value) = *color;
        else
            *static_cast<Color32*>(value) = *color;
    }

    static void ReadFloats(const Json& json, float* parts, size_t count)
    {
        Require(json.is_array() && json.size() == count, ("an array of " + std::to_string(count) + " numbers").c_str());
        for (size_t i = 0; i < count; ++i)
            ReadNumber<float>(json[i], parts + i);
    }

    const ReferenceResolver& _resolve;
};

// Declared early because Detach and CopyFields call each other for records inside values.
void CopyFields(const ClassInfo& info, void* from, void* to, const Counterparts& counterparts);

/// Makes `value`, a plain copy of a saved value, independent of the original.
void Detach(const TypeInfo& type, void* value, const Counterparts& counterparts)
{
    if (type.Kind == TypeKind::Ref) {
        // A reference without a counterpart is kept, so it goes on pointing at the same object as
        // the original.
        if (const auto found = counterparts.find(type.As<RefOperations>().Get(value)); found != counterparts.end())
            type.As<RefOperations>().Set(value, found->second);
    } else if (type.Kind == TypeKind::Optional) {
        if (const void* held = type.As<OptionalOperations>().Get(value))
            Detach(*type.Arguments[0], const_cast<void*>(held), counterparts);
    } else if (type.Kind == TypeKind::Vector && type.Arguments[0]->Kind >= TypeKind::Named) {
        // The items already belong to the copied vector and are detached in place. Testing for
        // kinds from Named on skips plain items and also keeps out bool, for which Data gives
        // null.
        const auto& operations = type.As<VectorOperations>();
        const size_t size = LifetimeOf(*type.Arguments[0]).Size;
        for (size_t i = 0; i < operations.Count(value); ++i)
            Detach(*type.Arguments[0], static_cast<char*>(operations.Data(value)) + i * size, counterparts);
    } else if (type.Kind == TypeKind::List && type.As<ListOperations>().Base(value)) {
        const auto& operations = type.As<ListOperations>();
        // Copying a list value still leaves both sides with the same list, so a new one is filled
        // with detached items and then assigned. A null list does not get here and stays null.
        const Temporary list(type.Values);
        for (int i = 0; i < operations.Count(value); ++i) {
            const Temporary item(LifetimeOf(*type.Arguments[0]));
            operations.Get(value, i, item.Get());
            Detach(*type.Arguments[0], item.Get(), counterparts);
            operations.Add(list.Get(), item.Get());
        }
        type.Values.Assign(value, list.Get());
    } else if (type.Kind == TypeKind::Named) {
        // Source and target are the same record: each field is taken out, detached and written
        // back.
        CopyFields(Registry::Global().Get(*type.Id), value, value, counterparts);
    }
}

void CopyFields(const ClassInfo& info, void* from, void* to, const Counterparts& counterparts)
{
    ForEachField(info, [&](const SavedField& field) {
        const TypeInfo& type = *field.Get.Type->Result;
        const Lifetime& values = LifetimeOf(type);
        void* const self = SelfFor(field.Get, info, from);
        Temporary value;
        // Such a getter stores only an address, so the value behind it is copied into a
        // constructed temporary. Detaching the original itself would change the source object.
        if (field.Get.Type->ReturnsReference) {
            const void* original = nullptr;
            field.Get(&self, &original);
            void* copy = value.Construct(values);
            values.Assign(copy, original);
        } else {
            // This getter constructs its result in raw room. Adopt comes afterwards, so a getter
            // that throws leaves nothing to destroy.
            field.Get(&self, value.Reserve(values));
            value.Adopt(values);
        }
        // Detached before it is assigned, so the setter never receives the source's list or a
        // reference that is still to be replaced.
        Detach(type, value.Get(), counterparts);
        Assign(field, info, to, value.Get());
    });
}

void TellDeserialized(Object& object)
{
    // The interface is not derived from Object, so only a dynamic_cast can find it on the object.
    if (auto* receiver = dynamic_cast<ISerializationReceiver*>(&object))
        receiver->OnAfterDeserialize();
}

} // namespace

void ReadSavedFields(Object& object, const Json& json, const ReferenceResolver& resolve)
{
    const ClassInfo& info = Registry::Global().ClassOf(object);
    Reader(resolve).ReadFields(info, info.FromObject(&object), json);
    TellDeserialized(object);
}

void ForEachSavedReference(const ClassInfo& info, const Json& json, const ReferenceVisitor& visit)
{
    ReferenceWalker(visit).WalkFields(info, json);
}

void CopySavedFields(Object& from, Object& to, const Counterparts& counterparts)
{
    const ClassInfo& info = Registry::Global().ClassOf(from);
    // Both addresses are converted with the class of `from`. FromObject is an unchecked
    // static_cast, so a `to` of an unrelated class would be undefined behaviour.
    CopyFields(info, info.FromObject(&from), info.FromObject(&to), counterparts);
    TellDeserialized(to);
}

} // namespace Zeph::Engine
