/*
 * Turns a value into indented text by walking its type description recursively. Write is the hub:
 * it reports nulls, unwraps optionals, pointers and boxes until a concrete value is left, and
 * passes containers and class instances to their own writers, which come back to it for each
 * element or field. Those writers go through Nest, which shares `_open` with StartLine, so the
 * stack of open containers both sets the indentation and stops cycles. A writer relies on its
 * caller to have started the line it continues.
 */
#include "core/diagnostics/ValueDump.h"

#include "base/Format.h"
#include "base/ILRDictionary.h"
#include "base/List.h"
#include "engine/reflect/Boxing.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/Temporary.h"

#include <algorithm>

namespace Zeph {
namespace {

using namespace Engine;

constexpr int IndentWidth = 4;
/// Ends the cycles that have no identity to recognise, such as a record with a static field of its own type.
constexpr size_t MaxDepth = 16;

const ClassInfo& ClassOf(const TypeInfo& type)
{
    return Registry::Global().Get(*type.Id);
}

// A Named type has its Lifetime in the registry's class entry, while the other kinds carry it
// themselves. Code that steps over or copies elements has to ask here to get the right size.
const Lifetime& LifetimeOf(const TypeInfo& type)
{
    return type.Kind == TypeKind::Named ? ClassOf(type).Values : type.Values;
}

// The fold tries the types from left to right and stops at the first match, because the assignment
// yields a filled optional, which counts as true. Without a match the result stays empty.
template <class... Scalars>
std::optional<String> TextOfOneOf(const TypeInfo& type, const void* value)
{
    std::optional<String> text;
    ((*type.Id == typeid(Scalars) && (text = ToString(*static_cast<const Scalars*>(value)))) || ...);
    return text;
}

/// Nothing for a type that is not a scalar, a text or an enumeration.
std::optional<String> PlainText(const TypeInfo& type, const void* value)
{
    if (type.Kind != TypeKind::Named) {
        return TextOfOneOf<bool, char16_t, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t,
            float, double, String, std::string>(type, value);
    }
    const ClassInfo& info = ClassOf(type);
    if (info.Kind != ClassKind::Enum)
        return std::nullopt;
    // Comparing the texts of the numbers lets one loop serve every underlying type. With A = 1 and
    // B = 2, a stored 2 gives "B" and a stored 3 gives "3"; of two names for one number the first
    // listed wins.
    const String number = PlainText(*info.Underlying, value).value();
    for (const Enumerator& enumerator : info.Enumerators) {
        if (ToString(enumerator.Value) == number)
            return enumerator.Name;
    }
    return number;
}

// Tests for null in the way each kind stores it. An Any gives false here, because WriteAny looks
// at its content itself.
bool IsNull(const TypeInfo& type, const void* value)
{
    switch (type.Kind) {
    case TypeKind::Optional:
        return !type.As<OptionalOperations>().Get(value);
    case TypeKind::Pointer:
        return !*static_cast<void* const*>(value);
    case TypeKind::Shared:
        return !type.As<SharedOperations>().Get(value);
    case TypeKind::Ref:
        return !type.As<RefOperations>().Get(value);
    case TypeKind::List:
        return !type.As<ListOperations>().Base(value);
    case TypeKind::Dictionary:
        return !type.As<MapOperations>().Base(value);
    case TypeKind::Delegate:
        return !type.As<DelegateOperations>().Base(value);
    default:
        return false;
    }
}

} // namespace

ValueDump::ValueDump(const Any& value)
{
    StartLine();
    WriteAny(value);
}

void ValueDump::WriteAny(const Any& value)
{
    // A NativeBox still knows its native type, so its content goes back into Write; anything else
    // can only supply its own text.
    if (const auto* box = dynamic_cast<const NativeBox*>(value.Object()))
        Write(box->Type(), box->Value());
    else
        _text += (value.IsNull() ? "null" : value.ToString()) + '\n';
}

void ValueDump::Write(const TypeInfo& type, const void* value)
{
    // Has to come before the switch, whose cases follow the pointer or handle without another
    // check.
    if (IsNull(type, value))
        return WriteAny(nullptr);
    switch (type.Kind) {
    case TypeKind::Any:
        return WriteAny(*static_cast<const Any*>(value));
    case TypeKind::Optional:
        return Write(*type.Arguments[0], type.As<OptionalOperations>().Get(value));
    case TypeKind::Pointer:
        return Write(*type.Arguments[0], *static_cast<void* const*>(value));
    case TypeKind::Shared:
        return Write(*type.Arguments[0], type.As<SharedOperations>().Get(value).get());
    case TypeKind::Ref:
        return Write(*type.Arguments[0], ClassOf(*type.Arguments[0]).FromObject(type.As<RefOperations>().Get(value)));
    case TypeKind::Vector:
    case TypeKind::List:
        return WriteList(type, value);
    case TypeKind::Map:
    case TypeKind::Dictionary:
        return WriteMap(type, value);
    default:
        break;
    }
    // Only a Named type without a plain text is walked field by field. Whatever else has no text,
    // such as a delegate that is not null, is shown by its native type name.
    const std::optional<String> text = PlainText(type, value);
    if (!text && type.Kind == TypeKind::Named)
        WriteInstance(ClassOf(type), const_cast<void*>(value));
    else
        WriteAny(text.value_or(NativeName(*type.Id)));
}

void ValueDump::WriteList(const TypeInfo& type, const void* list)
{
    const TypeInfo& itemType = *type.Arguments[0];
    const bool shared = type.Kind == TypeKind::List;
    const size_t count = shared ? type.As<ListOperations>().Count(list) : type.As<VectorOperations>().Count(list);
    // A shared list is recognised in a cycle by its storage, not by the address of the handle. A
    // plain vector has no such identity and passes null.
    Nest(u"[]", shared ? type.As<ListOperations>().Base(list).SharedStorage().get() : nullptr, [&] {
        for (size_t i = 0; i < count; ++i) {
            StartEntry(ToString(i));
            if (shared) {
                const Temporary item(LifetimeOf(itemType));
                type.As<ListOperations>().Get(list, static_cast<int>(i), item.Get());
                Write(itemType, item.Get());
            } else if (itemType.Kind == TypeKind::Bool) {
                // std::vector<bool> packs its elements into bits, so an element has no address
                // that could be given to Write.
                WriteAny((*static_cast<const std::vector<bool>*>(list))[i]);
            } else {
                Write(itemType,
                    static_cast<std::byte*>(type.As<VectorOperations>().Data(list)) + i * LifetimeOf(itemType).Size);
            }
        }
    });
}

void ValueDump::WriteMap(const TypeInfo& type, const void* map)
{
    auto writeEntry = [&](const void* key, const void* value) {
        // A key serves as a label and is never walked; one without a plain text is labelled with
        // its type name.
        StartEntry(PlainText(*type.Arguments[0], key).value_or(NativeName(*type.Arguments[0]->Id)));
        Write(*type.Arguments[1], value);
    };
    const auto& operations = type.As<MapOperations>();
    const bool shared = type.Kind == TypeKind::Dictionary;
    _text += shared ? "<ILRDictionary`2>" : "<Dictionary`2>";
    Nest(u"{}", shared ? operations.Base(map).SharedStorage().get() : nullptr, [&] {
        // ForEach takes a plain function and a context pointer, so the capturing lambda travels as
        // the context. It lives in this stack frame and must not be used after WriteMap returns.
        operations.ForEach(map, &writeEntry, [](void* context, const void* key, const void* value) {
            (*static_cast<decltype(writeEntry)*>(context))(key, value);
        });
    });
}

void ValueDump::WriteInstance(const ClassInfo& declared, void* instance)
{
    const ClassInfo& info = declared.Refine(instance);
    if (info.Kind == ClassKind::Struct || info.Kind == ClassKind::Mirror)
        return WriteAny(info.FullName);

    std::vector<std::pair<const Member*, void*>> fields;
    // Goes from the refined class up through its bases, so derived fields come first. Each field
    // is paired with the instance pointer adjusted to the class that declares it.
    for (const ClassInfo* owner = &info; owner; owner = owner->Base) {
        for (const Member& member : owner->Members) {
            if (member.Kind == MemberKind::Field)
                fields.emplace_back(&member, info.Upcast(instance, *owner));
        }
    }
    _text += '<' + info.Name + '>';
    if (fields.empty())
        return WriteAny("{ " + info.FullName + " }");
    // The first member of an object can have the same address as the object, so a value that
    // passed its address would be mistaken for a cycle.
    Nest(u"{}", info.IsValue() ? nullptr : instance, [&] {
        for (const auto& [field, owner] : fields)
            WriteField(*field, owner);
    });
}

void ValueDump::WriteField(const Member& field, void* instance)
{
    const Signature& getter = *field.First.Type;
    // A getter that returns a reference delivers just a pointer, so room for one is enough, and
    // the pointer is followed once when the field is written. Adopt comes after the call, when the
    // result exists.
    const Lifetime lifetime = getter.ReturnsReference ? Lifetime{sizeof(void*)} : LifetimeOf(*getter.Result);
    Temporary result;
    field.First(&instance, result.Reserve(lifetime));
    result.Adopt(lifetime);
    StartEntry(field.Name);
    Write(*getter.Result, getter.ReturnsReference ? *static_cast<void**>(result.Get()) : result.Get());
}

void ValueDump::Nest(StringView brackets, const void* identity, const std::function<void()>& writeContent)
{
    // A null identity matches nothing but still counts towards the depth.
    if (_open.size() == MaxDepth || (identity && std::find(_open.begin(), _open.end(), identity) != _open.end()))
        return WriteAny(Format("{0} ... {1}", brackets[0], brackets[1]));
    WriteAny(brackets[0]);
    _open.push_back(identity);
    writeContent();
    // Popped before the closing line starts, so that the bracket lines up with the line that
    // opened it: 4 spaces at the outermost level, 8 for the entries inside, then 4 again.
    _open.pop_back();
    StartLine();
    WriteAny(brackets[1]);
}

void ValueDump::StartLine()
{
    _text += String::Repeat(u' ', IndentWidth * (static_cast<int>(_open.size()) + 1));
}

void ValueDump::StartEntry(const String& label)
{
    StartLine();
    _text += label + " = ";
}

} // namespace Zeph
