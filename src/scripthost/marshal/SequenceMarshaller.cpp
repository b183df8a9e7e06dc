#include "base/List.h"
#include "engine/reflect/Temporary.h"
#include "scripthost/interface/ManagedTypes.h"
#include "scripthost/marshal/ManagedList.h"
#include "scripthost/marshal/Marshallers.h"
#include "scripthost/runtime/Domain.h"
#include "scripthost/runtime/Mono.h"

#include <algorithm>
#include <cstring>

namespace Zeph::Interop {
namespace {

/// A vector is copied to and from an array.
class VectorMarshaller final : public Marshaller {
public:
    using Marshaller::Marshaller;

    void Link() override
    {
        _item = &Part(0);
        _stride = static_cast<size_t>(mono_class_array_element_size(_item->Class()));
    }

    void ToNative(const void* managed, void* native) const override
    {
        MonoObject* array = Load(managed);
        const size_t count = LengthOf(array);
        if (count == 0)
            return;
        const char* from = ItemsOf(array);
        if (IsBits()) {
            static_cast<std::vector<bool>*>(native)->assign(from, from + count);
            return;
        }
        Operations().Resize(native, count);
        auto* to = static_cast<char*>(Operations().Data(native));
        if (_item->IsInPlace()) {
            std::memcpy(to, from, count * _stride);
            return;
        }
        for (size_t i = 0; i < count; ++i)
            _item->ToNative(from + i * _stride, to + i * _item->Values().Size);
    }

    void ToManaged(const void* native, void* managed) const override
    {
        MonoObject* array = NewArray(_item->Class(), Operations().Count(native));
        Store(managed, array);
        UpdateManaged(native, &array);
    }

    void UpdateManaged(const void* native, const void* managed) const override
    {
        MonoObject* array = Load(managed);
        const size_t count = std::min(LengthOf(array), Operations().Count(native));
        // An array of a derived class could not hold every item.
        if (count == 0 || mono_object_get_class(array) != _class)
            return;
        char* to = ItemsOf(array);
        const auto* from = static_cast<const char*>(Operations().Data(native));
        if (IsBits()) {
            std::copy_n(static_cast<const std::vector<bool>*>(native)->begin(), count, to);
        } else if (_item->IsInPlace()) {
            std::memcpy(to, from, count * _stride);
        } else {
            for (size_t i = 0; i < count; ++i)
                _item->ToManaged(from + i * _item->Values().Size, to + i * _stride);
        }
    }

private:
    const Engine::VectorOperations& Operations() const { return _type.As<Engine::VectorOperations>(); }
    bool IsBits() const { return _type.Arguments[0]->Kind == TypeKind::Bool; }

    const Marshaller* _item = nullptr;
    size_t _stride = 0;
};

/// The script's own list as the storage of a native one. It reads as empty once its domain is dropped.
class SharedList final : public ScriptList {
public:
    SharedList(Domain& domain, MonoObject* list, const ManagedList& access, const Marshaller& item)
        : _list(domain, list), _access(access), _item(item)
    {
    }

    const Handle& List() const { return _list; }

    int Count() const override
    {
        const Scope scope(_list.GetDomain(), std::nothrow);
        return scope ? _access.Count(_list.Get()) : 0;
    }

    void Get(int index, void* item) const override
    {
        const Scope scope(_list.GetDomain());
        _item.Overwrite(_access.Item(_list.Get(), index), item);
    }

    void Set(int index, const void* item) override
    {
        const Scope scope(_list.GetDomain());
        _item.ToManaged(item, _access.Item(_list.Get(), index));
        _access.MarkChanged(_list.Get());
    }

    void Insert(int index, const void* item) override
    {
        const Scope scope(_list.GetDomain());
        if (index == _access.Count(_list.Get()))
            _item.ToManaged(item, _access.Append(_list.Get()));
        else
            _list.GetDomain().CallHelper("InsertItem", {_list.Get(), &index, _item.Box(item)});
    }

    void RemoveRange(int index, int count) override
    {
        if (count == 0)
            return;
        const Scope scope(_list.GetDomain());
        _list.GetDomain().CallHelper("RemoveItems", {_list.Get(), &index, &count});
    }

    bool Equals(const ScriptList& other) const override
    {
        const Scope scope(_list.GetDomain(), std::nothrow);
        return scope && static_cast<const SharedList&>(other)._list.GetIn(_list.GetDomain()) == _list.Get();
    }

private:
    Handle _list;
    const ManagedList& _access;
    const Marshaller& _item;
};

/// A list is shared: the first time a native one crosses, its items move into a list of the script's for good.
class ListMarshaller final : public Marshaller {
public:
    using Marshaller::Marshaller;

    void Link() override
    {
        _item = &Part(0);
        _access = ManagedList(_class);
    }

    void ToNative(const void* managed, void* native) const override
    {
        if (Load(managed))
            Share(native, Load(managed));
        else
            Operations().SetNull(native);
    }

    void ToManaged(const void* native, void* managed) const override
    {
        const auto& storage = Operations().Base(native).SharedStorage();
        if (!storage)
            return Store(managed, nullptr);
        const auto* shared = static_cast<const SharedList*>(storage->Script.get());
        MonoObject* list = shared ? shared->List().GetIn(_domain) : nullptr;
        Store(managed, list ? list : Move(native));
    }

private:
    const Engine::ListOperations& Operations() const { return _type.As<Engine::ListOperations>(); }

    MonoObject* Move(const void* native) const
    {
        const int count = Operations().Count(native);
        MonoObject* list = _access.New(count);
        for (int i = 0; i < count; ++i) {
            const Engine::Temporary item(_item->Values());
            Operations().Get(native, i, item.Get());
            _item->ToManaged(item.Get(), _access.Item(list, i));
        }
        Operations().Clear(native);
        Share(native, list);
        return list;
    }

    void Share(const void* native, MonoObject* list) const
    {
        Operations().Base(native).SharedStorage()->Script =
            std::make_unique<SharedList>(_domain, list, _access, *_item);
    }

    const Marshaller* _item = nullptr;
    ManagedList _access;
};

} // namespace

std::unique_ptr<Marshaller> MakeSequenceMarshaller(Domain& domain, const TypeInfo& type)
{
    if (type.Kind == TypeKind::Vector)
        return std::make_unique<VectorMarshaller>(domain, type);
    return std::make_unique<ListMarshaller>(domain, type);
}

} // namespace Zeph::Interop
