/*
 * Works out, for one slot, where its result and arguments lie in the script struct made for its
 * frame and how each crosses. Offsets are asked of the runtime by field name, so the native side
 * follows the layout that the runtime has chosen.
 */
#include "scripthost/marshal/FrameLayout.h"

#include "base/Error.h"
#include "scripthost/marshal/Marshallers.h"
#include "scripthost/runtime/Domain.h"
#include "scripthost/runtime/Mono.h"

namespace Zeph::Interop {
namespace {

FrameLayout::Field Describe(Domain& domain, const TypeInfo& type, ptrdiff_t offset)
{
    using Form = FrameLayout::Form;
    const ManagedTypes& types = CallTable::Global().Types();
    if (ManagedTypes::IsTypeArgument(type))
        return {Form::Type, offset};

    const bool hasClass = type.Kind >= TypeKind::Named && type.Kind <= TypeKind::Shared;
    const ClassInfo* info = hasClass ? &types.ClassOf(type) : nullptr;
    // Borrowed instances get no marshaller, and by that DelegateMarshaller tells them from
    // converted values.
    if (types.IsBorrowed(type))
        return {type.Kind == TypeKind::Pointer ? Form::Pointer : Form::Reference, offset, nullptr, info};
    const Marshaller& values = domain.GetMarshallers().Of(type);
    return {values.IsInPlace() ? Form::InPlace : Form::Converted, offset, &values, info};
}

} // namespace

FrameLayout::FrameLayout(Domain& domain, const CallTable::Slot& slot)
{
    MonoClass* frame = domain.InteropClass("Frame" + std::to_string(slot.Frame));
    // Dispatcher::Call reads the slot number from the first bytes of the frame.
    if (OffsetOf(frame, "Slot") != 0)
        throw InvalidOperationError("The runtime lays out a call's frame in an unexpected way.");
    // Names the next field by the number of arguments so far, so it must run before push_back: A0
    // first, and after two arguments A2, where a delegate's function lies.
    const auto nextOffset = [&] { return OffsetOf(frame, ("A" + std::to_string(Arguments.size())).c_str()); };

    Size = static_cast<size_t>(mono_class_value_size(frame, nullptr));
    if (slot.Type->Result->Kind != TypeKind::Void)
        Result = Describe(domain, *slot.Type->Result, OffsetOf(frame, "Result"));
    for (const CallTable::Parameter& parameter : slot.Parameters) {
        Field field = Describe(domain, *parameter.Type.Type, nextOffset());
        field.Direction = parameter.How;
        field.IsMutable = parameter.Type.IsMutable;
        Arguments.push_back(field);
    }
    if (slot.Delegate)
        FunctionOffset = nextOffset();
}

} // namespace Zeph::Interop
