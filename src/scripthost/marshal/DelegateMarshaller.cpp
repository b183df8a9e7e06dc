/*
 * Carries delegates between script and native code. A script delegate is wrapped in a
 * ScriptDelegate, whose Invoke fills a frame with the arguments and passes it to a script helper;
 * a native target is wrapped in a NativeFunction object, from which another helper makes a
 * delegate. Each direction first looks for the other's wrapper and takes out what is inside, so
 * repeated crossings do not pile up layers. Combined delegates cross one member at a time, in
 * order.
 */
#include "base/Error.h"
#include "engine/reflect/Registry.h"
#include "scripthost/marshal/FrameLayout.h"
#include "scripthost/marshal/Marshallers.h"
#include "scripthost/marshal/Wrappers.h"
#include "scripthost/runtime/Domain.h"
#include "scripthost/runtime/Mono.h"

#include <alloca.h>
#include <cstring>

namespace Zeph::Interop {
namespace {

using Form = FrameLayout::Form;

/// Lends the arguments of one callback to script code.
class Loan {
public:
    ~Loan()
    {
        if (_isOpen)
            *_isOpen = false;
    }

    // The flag is made on first use, so a call that wraps no argument needs none. The wrappers of
    // one call share it, and the destructor turns it false even when the script throws, which ends
    // the loan for wrappers that the script has kept.
    Tenure Term()
    {
        if (!_isOpen)
            _isOpen = std::make_shared<bool>(true);
        return {.Loan = _isOpen};
    }

private:
    std::shared_ptr<bool> _isOpen;
};

/// A script function becomes a native target, and a native target a script delegate; each comes back as itself.
class DelegateMarshaller final : public Marshaller {
public:
    DelegateMarshaller(Domain& domain, const TypeInfo& type)
        : Marshaller(domain, type), _operations(type.As<Engine::DelegateOperations>()),
          _targetClass(Engine::Registry::Global().Get<DelegateTarget>()), _glue(domain.InteropClass("NativeFunction")),
          _slot(CallTable::Global().SlotOf(type)), _targetOffset(OffsetOf(_class, "m_target")),
          _membersOffset(OffsetOf(_class, "delegates"))
    {
        // Slot 7, for one, uses the helpers Wrap7 and Call7. Wrap is called on the NativeFunction
        // object and takes nothing; Call takes the delegate and the address of the frame.
        _wrap = mono_class_get_method_from_name(_glue, ("Wrap" + std::to_string(_slot)).c_str(), 0);
        _call = mono_class_get_method_from_name(_glue, ("Call" + std::to_string(_slot)).c_str(), 2);
    }

    // The layout asks the domain for the marshallers of the argument types, which may lead back to
    // this one, so it is built here and not in the constructor.
    void Link() override
    {
        const CallTable& table = CallTable::Global();
        _layout.emplace(_domain, table.Slots()[static_cast<size_t>(_slot)]);
        _signature = table.Types().SignatureText(*_operations.Type);
        _named = Engine::Registry::Global().Find(*_type.Id);
    }

    void ToNative(const void* managed, void* native) const override
    {
        MonoObject* delegate = Load(managed);
        if (!delegate)
            return;
        MonoObject* members = At<MonoObject*>(delegate, _membersOffset);
        // The array is there for a combined delegate; a single one has null and is added itself.
        if (!members)
            return AddSingle(delegate, native);
        for (size_t i = 0; i < LengthOf(members); ++i)
            AddSingle(Load(ItemsOf(members) + i * sizeof(void*)), native);
    }

    void ToManaged(const void* native, void* managed) const override
    {
        const std::shared_ptr<DelegateTarget> target = _operations.Base(native).Target();
        if (!target || target->Members().empty())
            return Store(managed, target ? FromSingle(target) : nullptr);
        // For members a and b this makes Combine(null, a) and then Combine(a, b), which keeps
        // their order.
        MonoObject* combined = nullptr;
        for (const auto& member : target->Members())
            combined = _domain.CallHelper("Combine", {combined, FromSingle(member)});
        Store(managed, combined);
    }

    void CallScript(MonoObject* delegate, void* const* arguments, void* result) const;

private:
    void AddSingle(MonoObject* delegate, void* native) const;
    MonoObject* FromSingle(const std::shared_ptr<DelegateTarget>& target) const;
    void PutArgument(const FrameLayout::Field& field, void* argument, void* frame, Loan& loan) const;

    const Engine::DelegateOperations& _operations;
    const ClassInfo& _targetClass;
    MonoClass* _glue;
    int _slot;
    ptrdiff_t _targetOffset;
    ptrdiff_t _membersOffset;
    MonoMethod* _wrap;
    MonoMethod* _call;
    std::optional<FrameLayout> _layout;
    std::string _signature;
    /// Null for an Action or a Func.
    const ClassInfo* _named = nullptr;
};

/// Does nothing, and leaves the result at its default, once its domain is dropped.
class ScriptDelegate final : public Engine::ScriptFunction {
public:
    ScriptDelegate(Domain& domain, MonoObject* delegate, const DelegateMarshaller& marshaller)
        : _delegate(domain, delegate), _marshaller(marshaller)
    {
    }

    const Handle& Delegate() const { return _delegate; }

    void Invoke(void* const* arguments, void* result) override
    {
        if (const Scope scope(_delegate.GetDomain(), std::nothrow); scope)
            _marshaller.CallScript(_delegate.Get(), arguments, result);
    }

    bool Equals(const ScriptFunction& other) const override
    {
        Domain& domain = _delegate.GetDomain();
        // Without the domain the script's own equality cannot be asked, so identity decides.
        const Scope scope(domain, std::nothrow);
        if (!scope)
            return this == &other;
        MonoObject* theirs = static_cast<const ScriptDelegate&>(other)._delegate.GetIn(domain);
        return Unboxed<bool>(domain.CallHelper("AreEqual", {_delegate.Get(), theirs}));
    }

private:
    Handle _delegate;
    const DelegateMarshaller& _marshaller;
};

void DelegateMarshaller::AddSingle(MonoObject* delegate, void* native) const
{
    MonoObject* target = At<MonoObject*>(delegate, _targetOffset);
    // A target of the glue class marks a delegate that FromSingle made, so the native target
    // inside is added itself, sharing its owner. If Add refuses it, the delegate is handled like a
    // script function below.
    const Cell* cell = target && mono_object_get_class(target) == _glue ? Wrappers::CellOf(target) : nullptr;
    if (cell && _operations.Add(native, {cell->Term.Owner, static_cast<DelegateTarget*>(cell->Instance)}))
        return;

    // Both registrations are demanded when the function crosses, not at its first call, so the
    // fault shows where the delegate is handed over. An Action or a Func has no convertor to look
    // for.
    if (!_domain.Tables().HasDelegate(_signature))
        throw InvalidOperationError("No delegate adaptor is registered for " + _signature + ".");
    if (_named && !_domain.Tables().FindConvertor(*_named))
        throw InvalidOperationError("No delegate convertor is registered for " + _named->FullName + ".");
    _operations.Add(native, _operations.MakeTarget(std::make_unique<ScriptDelegate>(_domain, delegate, *this)));
}

MonoObject* DelegateMarshaller::FromSingle(const std::shared_ptr<DelegateTarget>& target) const
{
    if (const auto* script = dynamic_cast<const Engine::ScriptTarget*>(target.get())) {
        MonoObject* delegate = static_cast<const ScriptDelegate&>(*script->Function).Delegate().GetIn(_domain);
        // A delegate of another class cannot stand in for this one, even with the same signature,
        // so it is wrapped like a native target.
        if (delegate && mono_object_get_class(delegate) == _class)
            return delegate;
    }
    return _domain.Invoke(_wrap, _domain.GetWrappers().Wrap(_targetClass, target.get(), {target}), nullptr);
}

void DelegateMarshaller::CallScript(MonoObject* delegate, void* const* arguments, void* result) const
{
    // AddSingle has made sure that a convertor exists; whether its signature fits is settled here,
    // at the call.
    if (_named && *_domain.Tables().FindConvertor(*_named) != _signature)
        throw InvalidCastError("The convertor for " + _named->FullName + " wraps another signature.");

    // On the stack, where the collector sees the references in it.
    void* frame = std::memset(alloca(_layout->Size), 0, _layout->Size);
    Loan loan;
    for (size_t i = 0; i < _layout->Arguments.size(); ++i)
        PutArgument(_layout->Arguments[i], arguments[i], frame, loan);

    void* parameters[] = {delegate, frame};
    _domain.Invoke(_call, nullptr, parameters);

    // Arguments that script code may change are copied back to the caller. Wrapped ones have no
    // Values and need no copy, as the script worked on the native instance itself.
    for (size_t i = 0; i < _layout->Arguments.size(); ++i) {
        const FrameLayout::Field& field = _layout->Arguments[i];
        if (field.IsMutable && field.Values)
            field.Values->Overwrite(&At<char>(frame, field.Offset), arguments[i]);
    }
    // The loan is still open while the result is read, so a script may return the wrapper of one
    // of its arguments. A null wrapper leaves the result as it was.
    const FrameLayout::Field& returned = _layout->Result;
    if (returned.Values)
        returned.Values->ToNative(&At<char>(frame, returned.Offset), result);
    else if (MonoObject* wrapper = returned.Class ? At<MonoObject*>(frame, returned.Offset) : nullptr)
        *static_cast<void**>(result) = _domain.GetWrappers().Resolve(wrapper, *returned.Class);
}

void DelegateMarshaller::PutArgument(const FrameLayout::Field& field, void* argument, void* frame, Loan& loan) const
{
    void* place = &At<char>(frame, field.Offset);
    if (field.Values) {
        field.Values->ToManaged(argument, place);
    } else if (field.How == Form::Type) {
        Store(place, TypeObjectOf(_domain.GetMarshallers().ManagedClass(*static_cast<ClassInfo*>(argument))));
    } else {
        // A pointer argument arrives as the address of the pointer, a reference as the address of
        // the instance.
        void* instance = field.How == Form::Pointer ? *static_cast<void**>(argument) : argument;
        Store(place, _domain.GetWrappers().Wrap(*field.Class, instance, loan.Term()));
    }
}

} // namespace

std::unique_ptr<Marshaller> MakeDelegateMarshaller(Domain& domain, const TypeInfo& type)
{
    return std::make_unique<DelegateMarshaller>(domain, type);
}

} // namespace Zeph::Interop
