#include "base/Error.h"
#include "engine/reflect/Boxing.h"
#include "scripthost/ScriptObject.h"
#include "scripthost/adaptors/CrossBindingAdaptor.h"
#include "scripthost/interface/CallTable.h"
#include "scripthost/marshal/Boxes.h"
#include "scripthost/marshal/Marshallers.h"
#include "scripthost/marshal/Wrappers.h"
#include "scripthost/runtime/Domain.h"
#include "scripthost/runtime/Mono.h"
#include "scripthost/runtime/ScriptRuntime.h"

namespace Zeph::Interop {
namespace {

class AnyMarshaller final : public Marshaller {
public:
    using Marshaller::Marshaller;

    void ToNative(const void* managed, void* native) const override
    {
        *static_cast<Any*>(native) = ToAny(_domain, Load(managed));
    }

    void ToManaged(const void* native, void* managed) const override
    {
        Store(managed, FromAny(_domain, *static_cast<const Any*>(native)));
    }
};

/// The part common to handles of registered classes.
class HandleMarshaller : public Marshaller {
public:
    HandleMarshaller(Domain& domain, const TypeInfo& type)
        : Marshaller(domain, type), _info(CallTable::Global().Types().ClassOf(type)), _wrappers(domain.GetWrappers())
    {
    }

protected:
    const ClassInfo& _info;
    Wrappers& _wrappers;
};

class RefMarshaller final : public HandleMarshaller {
public:
    using HandleMarshaller::HandleMarshaller;

    void ToNative(const void* managed, void* native) const override
    {
        const Cell* cell = Wrappers::CellOf(Load(managed));
        if (!cell)
            return;
        ScriptRuntime::RequireMainThread(u"Using an engine object");
        if (!cell->Term.HasEnded())
            Operations().Set(native, _info.ToObject(_wrappers.Resolve(Load(managed), _info)));
    }

    void ToManaged(const void* native, void* managed) const override
    {
        Store(managed, _wrappers.Wrap(_info, InstanceOf(native), {}));
    }

    void Construct(const void* native, MonoObject* self) const override
    {
        _wrappers.Adopt(self, _info, InstanceOf(native), {});
    }

private:
    const Engine::RefOperations& Operations() const { return _type.As<Engine::RefOperations>(); }

    void* InstanceOf(const void* native) const
    {
        Engine::Object* object = Operations().Get(native);
        return object ? _info.FromObject(object) : nullptr;
    }
};

class SharedMarshaller final : public HandleMarshaller {
public:
    using HandleMarshaller::HandleMarshaller;

    void ToNative(const void* managed, void* native) const override
    {
        MonoObject* wrapper = Load(managed);
        if (!wrapper)
            return;
        void* instance = _wrappers.Resolve(wrapper, _info);
        const Cell& cell = *Wrappers::CellOf(wrapper);
        if (cell.Term.Anchor || cell.Term.Loan)
            throw InvalidOperationError("This " + _info.Name + " is only borrowed, so it cannot be kept.");
        // A wrapper keeps its instance alive, so holding the wrapper holds both.
        Operations().Set(native,
            cell.IsSubclassed ? std::make_shared<Handle>(_domain, wrapper)
                              : std::const_pointer_cast<void>(cell.Term.Owner),
            instance);
    }

    void ToManaged(const void* native, void* managed) const override
    {
        const std::shared_ptr<void> pointer = Operations().Get(native);
        Store(managed, _wrappers.Wrap(_info, pointer.get(), {pointer}));
    }

    void Construct(const void* native, MonoObject* self) const override
    {
        const std::shared_ptr<void> pointer = Operations().Get(native);
        _wrappers.Adopt(self, _info, pointer.get(), {pointer});
    }

private:
    const Engine::SharedOperations& Operations() const { return _type.As<Engine::SharedOperations>(); }
};

/// Presents a script object as a native interface through the domain's cross-binding adaptor.
class AdaptedMarshaller final : public HandleMarshaller {
public:
    using HandleMarshaller::HandleMarshaller;

    void ToNative(const void* managed, void* native) const override
    {
        if (!Load(managed))
            return;
        const std::shared_ptr<void> adaptor =
            Adaptor().CreateInstance(*_info.Id, std::make_shared<ScriptObject>(_domain, Load(managed)));
        _type.As<Engine::SharedOperations>().Set(native, adaptor, adaptor.get());
    }

    void ToManaged(const void* native, void* managed) const override
    {
        const std::shared_ptr<void> pointer = _type.As<Engine::SharedOperations>().Get(native);
        const AdaptorInstance* adaptor = pointer ? Adaptor().Unwrap(*_info.Id, pointer.get()) : nullptr;
        if (pointer && !adaptor)
            throw InvalidCastError("Script code cannot use a native implementation of " + _info.FullName + ".");
        Store(managed, adaptor ? adaptor->ILInstance().GetHandle().GetIn(_domain) : nullptr);
    }

private:
    const CrossBindingAdaptor& Adaptor() const
    {
        const CrossBindingAdaptor* adaptor = _domain.Tables().FindAdaptor(*_info.Id);
        if (!adaptor)
            throw InvalidCastError("No cross-binding adaptor is registered for " + _info.FullName + ".");
        return *adaptor;
    }
};

} // namespace

std::unique_ptr<Marshaller> MakeObjectMarshaller(Domain& domain, const TypeInfo& type)
{
    if (type.Kind == TypeKind::Any)
        return std::make_unique<AnyMarshaller>(domain, type);
    if (type.Kind == TypeKind::Ref)
        return std::make_unique<RefMarshaller>(domain, type);
    if (CallTable::Global().Types().ClassOf(type).Kind == ClassKind::Adapted)
        return std::make_unique<AdaptedMarshaller>(domain, type);
    return std::make_unique<SharedMarshaller>(domain, type);
}

} // namespace Zeph::Interop
