#include "scripthost/marshal/NativeCall.h"

#include "base/Error.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/Temporary.h"
#include "scripthost/marshal/Marshallers.h"
#include "scripthost/runtime/Domain.h"

#include <algorithm>

namespace Zeph::Interop {

using Field = FrameLayout::Field;
using Form = FrameLayout::Form;

NativeCall::NativeCall(Domain& domain, int slot)
    : _domain(domain), _wrappers(domain.GetWrappers()),
      _slot(CallTable::Global().Slots().at(static_cast<size_t>(slot))), _layout(domain, _slot),
      _handler(domain.Tables().HandlerOf(slot))
{
    if (!_handler && !_slot.Delegate)
        throw InvalidOperationError(_slot.Name + " is not registered in this script domain.");

    const auto isDirect = [](const Field& field) { return field.How == Form::InPlace || field.How == Form::Reference; };
    const bool resultIsDirect =
        _layout.Result.How == Form::None || (_layout.Result.How == Form::InPlace && !_slot.Type->ReturnsReference);
    _isDirect = _handler && resultIsDirect && std::all_of(_layout.Arguments.begin(), _layout.Arguments.end(), isDirect);
}

void NativeCall::RequireMainThread() const
{
    ScriptRuntime::RequireMainThread(_slot.Name);
}

void NativeCall::RunConverting(void* frame) const
{
    // A script that makes objects in a loop must not wait for the next frame to get their memory back.
    if (_slot.IsConstructor && ScriptRuntime::IsMainThread())
        _wrappers.ReleaseCollected();

    const size_t count = _layout.Arguments.size();
    Engine::Temporary temporaries[CallTable::MaxParameters];
    void* arguments[CallTable::MaxParameters];
    for (size_t i = 0; i < count; ++i)
        arguments[i] = TakeArgument(_layout.Arguments[i], frame, temporaries[i]);

    const bool ownsResult = _layout.Result.Values && !_slot.Type->ReturnsReference;
    const Engine::Lifetime resultValues = ownsResult ? _layout.Result.Values->Values() : Engine::Lifetime();
    Engine::Temporary result;
    result.Reserve(resultValues);
    if (_slot.Delegate) {
        const ClassInfo& targetClass = Engine::Registry::Global().Get<DelegateTarget>();
        void* target = _wrappers.Resolve(At<MonoObject*>(frame, _layout.FunctionOffset), targetClass);
        _slot.Delegate->As<Engine::DelegateOperations>().Invoke(
            *static_cast<DelegateTarget*>(target), arguments, result.Get());
    } else {
        _handler(arguments, result.Get());
    }
    result.Adopt(resultValues);

    for (size_t i = 0; i < count; ++i) {
        const Field& field = _layout.Arguments[i];
        if (field.How == Form::Converted && field.Direction != Passing::Value)
            field.Values->ToManaged(arguments[i], &At<char>(frame, field.Offset));
        else if (field.How == Form::Converted && field.IsMutable)
            field.Values->UpdateManaged(arguments[i], &At<char>(frame, field.Offset));
    }
    PutResult(_slot.Type->ReturnsReference ? *static_cast<void**>(result.Get()) : result.Get(), frame);
}

void* NativeCall::TakeArgument(const Field& field, void* frame, Engine::Temporary& temporary) const
{
    void* place = &At<char>(frame, field.Offset);
    switch (field.How) {
    case Form::Reference:
        return _wrappers.Resolve(Load(place), *field.Class);
    case Form::Pointer:
        *static_cast<void**>(temporary.Get()) = Load(place) ? _wrappers.Resolve(Load(place), *field.Class) : nullptr;
        return temporary.Get();
    case Form::Type:
        return const_cast<ClassInfo*>(&_domain.GetMarshallers().NativeClass(Load(place)));
    case Form::Converted:
        temporary.Construct(field.Values->Values());
        if (field.Direction == Passing::Out)
            return temporary.Get();
        if (field.Class && field.Class->Kind == ClassKind::Record && !Load(place))
            throw NullReferenceError("The " + field.Class->Name + " given to " + _slot.Name + " is null.");
        field.Values->ToNative(place, temporary.Get());
        return temporary.Get();
    default:
        return place;
    }
}

void NativeCall::PutResult(const void* value, void* frame) const
{
    const Field& field = _layout.Result;
    void* place = &At<char>(frame, field.Offset);
    if (field.How == Form::Reference)
        PutBorrowedResult(const_cast<void*>(value), frame);
    else if (field.How == Form::Pointer)
        PutBorrowedResult(*static_cast<void* const*>(value), frame);
    else if (_slot.IsConstructor && !mono_class_is_valuetype(field.Values->Class()))
        field.Values->Construct(value, Load(place));
    else if (field.Values)
        field.Values->ToManaged(value, place);
}

/// What is returned by reference is a part of the object that the call was made on, if there is one.
void NativeCall::PutBorrowedResult(void* instance, void* frame) const
{
    Tenure term;
    if (!_layout.Arguments.empty()) {
        const Field& self = _layout.Arguments.front();
        const bool isWrapper = self.Class && !self.Class->IsValue() && self.Class->Kind != ClassKind::Adapted;
        if (const Cell* cell = isWrapper ? Wrappers::CellOf(At<MonoObject*>(frame, self.Offset)) : nullptr)
            term = cell->Term;
    }
    Store(&At<char>(frame, _layout.Result.Offset), _wrappers.Wrap(*_layout.Result.Class, instance, std::move(term)));
}

} // namespace Zeph::Interop
