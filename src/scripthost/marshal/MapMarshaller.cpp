/*
 * Carries maps across in two ways. A plain map is copied entry by entry, so later changes on one
 * side are not seen on the other. An ILRDictionary is shared: its native storage is given a
 * SharedDictionary that forwards each operation to the script's dictionary, through helpers that
 * take boxed keys and values.
 */
#include "base/ILRDictionary.h"
#include "engine/reflect/Temporary.h"
#include "scripthost/interface/ManagedTypes.h"
#include "scripthost/marshal/Marshallers.h"
#include "scripthost/runtime/Domain.h"
#include "scripthost/runtime/Mono.h"

namespace Zeph::Interop {
namespace {

/// A map is copied to and from a dictionary.
class MapMarshaller : public Marshaller {
public:
    using Marshaller::Marshaller;

    // Set and ForEach use both parts, so this must run before an entry crosses.
    void Link() override
    {
        _key = &Part(0);
        _value = &Part(1);
    }

    void ToNative(const void* managed, void* native) const override
    {
        // Entries are set over what the map already holds, and a null dictionary adds nothing.
        if (Load(managed))
            ForEach(Load(managed), [&](void* key, void* value) { Operations().Set(native, key, value); });
    }

    void ToManaged(const void* native, void* managed) const override
    {
        // The visitor below captures nothing, so what it needs travels through its context
        // argument.
        struct Filling {
            const MapMarshaller& Self;
            MonoObject* Dictionary;
        };
        Filling filling = {*this, _domain.CallHelper("NewDictionary", {TypeObjectOf(_class)})};
        Operations().ForEach(native, &filling, [](void* context, const void* key, const void* value) {
            const auto& [self, dictionary] = *static_cast<Filling*>(context);
            self.Set(dictionary, key, value);
        });
        Store(managed, filling.Dictionary);
    }

    const Marshaller& Key() const { return *_key; }
    const Marshaller& Value() const { return *_value; }

    void Set(MonoObject* dictionary, const void* key, const void* value) const
    {
        _domain.CallHelper("SetEntry", {dictionary, _key->Box(key), _value->Box(value)});
    }

    template <class Visit>
    void ForEach(MonoObject* dictionary, Visit visit) const
    {
        // The array alternates keys and values: two entries make four items, with the keys at 0
        // and 2. The walk goes over this array and not over the dictionary, so a visit may change
        // the dictionary.
        MonoObject* entries = _domain.CallHelper("Entries", {dictionary});
        auto* const* items = reinterpret_cast<MonoObject* const*>(ItemsOf(entries));
        for (size_t i = 0; i < LengthOf(entries); i += 2) {
            // New for each entry, so nothing of the last one shows through; the visitor must not
            // keep the addresses.
            const Engine::Temporary key(_key->Values());
            const Engine::Temporary value(_value->Values());
            _key->Unbox(items[i], key.Get());
            _value->Unbox(items[i + 1], value.Get());
            visit(key.Get(), value.Get());
        }
    }

protected:
    const Engine::MapOperations& Operations() const { return _type.As<Engine::MapOperations>(); }

private:
    const Marshaller* _key = nullptr;
    const Marshaller* _value = nullptr;
};

/// The script's own dictionary as the storage of a native one. It reads as empty once its domain is dropped.
class SharedDictionary final : public ScriptDictionary {
public:
    SharedDictionary(Domain& domain, MonoObject* dictionary, const MapMarshaller& entries)
        : _domain(domain), _dictionary(domain, dictionary), _entries(entries)
    {
    }

    const Handle& Dictionary() const { return _dictionary; }

    int Count() const override
    {
        const Scope scope(_domain, std::nothrow);
        return scope ? Unboxed<int>(_domain.CallHelper("CountEntries", {_dictionary.Get()})) : 0;
    }

    bool TryGet(const void* key, void* value) const override
    {
        const Scope scope(_domain, std::nothrow);
        MonoObject* boxed = nullptr;
        if (!scope ||
            !Unboxed<bool>(_domain.CallHelper("FindEntry", {_dictionary.Get(), _entries.Key().Box(key), &boxed})))
            return false;
        // A caller that merely asks whether the key is there can pass null.
        if (value)
            _entries.Value().Unbox(boxed, value);
        return true;
    }

    void Set(const void* key, const void* value) override
    {
        // Unlike the other operations, this one throws once the domain is dropped, so that a write
        // is not lost in silence.
        const Scope scope(_domain);
        _entries.Set(_dictionary.Get(), key, value);
    }

    bool Remove(const void* key) override
    {
        const Scope scope(_domain, std::nothrow);
        return scope && Unboxed<bool>(_domain.CallHelper("RemoveEntry", {_dictionary.Get(), _entries.Key().Box(key)}));
    }

    void Clear() override
    {
        if (const Scope scope(_domain, std::nothrow); scope)
            _domain.CallHelper("ClearEntries", {_dictionary.Get()});
    }

    void ForEach(void* context, Visitor visit) const override
    {
        if (const Scope scope(_domain, std::nothrow); scope)
            _entries.ForEach(_dictionary.Get(), [&](void* key, void* value) { visit(context, key, value); });
    }

private:
    Domain& _domain;
    Handle _dictionary;
    const MapMarshaller& _entries;
};

/// An ILRDictionary is shared, in the same way as a list.
class DictionaryMarshaller final : public MapMarshaller {
public:
    using MapMarshaller::MapMarshaller;

    // Null is a state of its own for an ILRDictionary, apart from empty, so it is passed on and
    // not skipped as for a plain map.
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
        const auto* shared = storage ? static_cast<const SharedDictionary*>(storage->Script.get()) : nullptr;
        MonoObject* dictionary = shared ? shared->Dictionary().GetIn(_domain) : nullptr;
        // The native dictionary exists but has no counterpart in this domain, so a new one is
        // filled and takes over. The order matters: copying comes first, while the old storage
        // still has the entries, and clearing comes before sharing, as afterwards it would empty
        // the new script dictionary.
        if (storage && !dictionary) {
            MapMarshaller::ToManaged(native, &dictionary);
            Operations().Clear(native);
            Share(native, dictionary);
        }
        Store(managed, dictionary);
    }

private:
    void Share(const void* native, MonoObject* dictionary) const
    {
        Operations().Base(native).SharedStorage()->Script =
            std::make_unique<SharedDictionary>(_domain, dictionary, *this);
    }
};

} // namespace

std::unique_ptr<Marshaller> MakeMapMarshaller(Domain& domain, const TypeInfo& type)
{
    if (type.Kind == TypeKind::Map)
        return std::make_unique<MapMarshaller>(domain, type);
    // A kind other than Map is taken to be an ILRDictionary.
    return std::make_unique<DictionaryMarshaller>(domain, type);
}

} // namespace Zeph::Interop
