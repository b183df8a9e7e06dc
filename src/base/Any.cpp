/*
 * Turns the held alternative into a text, a type name or a formatting argument; ToString and
 * FormatList both rely on the FormatArg conversion here.
 */
#include "base/Any.h"

#include "base/Error.h"
#include "base/Format.h"

namespace Zeph {

const AnyObject* Any::Object() const
{
    const ObjectPointer* object = TryGet<ObjectPointer>();
    return object ? object->get() : nullptr;
}

String Any::ToString() const
{
    return FormatArg(*this).Text();
}

String Any::TypeName() const
{
    // Follows the order of Variant's alternatives: int32_t has index 3, hence "Int32". Objects, at
    // index 10, lie past the end and name themselves.
    static constexpr const char* Names[] = {
        "", "Boolean", "Char", "Int32", "UInt32", "Int64", "UInt64", "Single", "Double", "String"};
    if (IsNull())
        throw NullReferenceError("Null has no type.");
    return Object() ? Object()->TypeName() : Names[_value.index()];
}

bool Any::operator==(const Any& other) const
{
    // Variants compare the alternative first, so an int32_t 1 differs from an int64_t 1.
    return Object() && other.Object() ? Object()->Equals(*other.Object()) : _value == other._value;
}

FormatArg::FormatArg(const Any& value)
{
    const auto convert = []<class T>(const T& held) {
        if constexpr (std::is_same_v<T, Any::ObjectPointer>)
            return FormatArg(held->ToString());
        else
            return FormatArg(held);
    };
    *this = std::visit(convert, value.Value());
}

String FormatList(StringArg format, std::span<const Any> args)
{
    return FormatList(format, std::vector<FormatArg>(args.begin(), args.end()));
}

} // namespace Zeph
