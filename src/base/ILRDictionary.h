#pragma once

#include "base/OrderedDictionary.h"

#include <memory>
#include <optional>
#include <vector>

namespace Zeph {

/// A dictionary that lives in script code. Keys and values are passed as pointers to their native types.
class ScriptDictionary {
public:
    using Visitor = void (*)(void* context, const void* key, const void* value);

    virtual ~ScriptDictionary() = default;

    virtual int Count() const = 0;
    /// `value` is default-constructed, or null when only the answer matters.
    virtual bool TryGet(const void* key, void* value) const = 0;
    virtual void Set(const void* key, const void* value) = 0;
    virtual bool Remove(const void* key) = 0;
    virtual void Clear() = 0;
    virtual void ForEach(void* context, Visitor visit) const = 0;
};

/// The part of an ILRDictionary that does not depend on its types.
class DictionaryBase {
public:
    /// What the copies of one dictionary share. Once script code has seen it, `Script` holds the entries.
    struct Storage {
        virtual ~Storage() = default;

        std::unique_ptr<ScriptDictionary> Script;
    };

    explicit operator bool() const { return _storage != nullptr; }
    const std::shared_ptr<Storage>& SharedStorage() const { return _storage; }

protected:
    DictionaryBase() = default;
    explicit DictionaryBase(Storage* storage) : _storage(storage) {}

    Storage& Checked() const
    {
        if (!_storage)
            throw NullReferenceError("A null dictionary was used.");
        return *_storage;
    }

private:
    std::shared_ptr<Storage> _storage;
};

/// A handle to the dictionary that script code knows under this name; like List, it is shared and may be null. Keys
/// come back in the order they were added while none is removed. Use OrderedDictionary where nothing is shared.
/// Not locked.
template <class K, class V>
class ILRDictionary : public DictionaryBase {
public:
    ILRDictionary() : DictionaryBase(new Items()) {}
    ILRDictionary(std::nullptr_t) {}

    int Count() const { return Script() ? Script()->Count() : Native().Count(); }
    bool ContainsKey(const K& key) const
    {
        return Script() ? Script()->TryGet(&key, nullptr) : Native().ContainsKey(key);
    }

    std::optional<V> TryGet(const K& key) const
    {
        if (Script()) {
            V value{};
            return Script()->TryGet(&key, &value) ? std::optional<V>(std::move(value)) : std::nullopt;
        }
        const V* value = Native().TryGet(key);
        return value ? std::optional<V>(*value) : std::nullopt;
    }

    V Get(const K& key) const
    {
        std::optional<V> value = TryGet(key);
        if (!value)
            throw KeyNotFoundError("The given key was not present in the dictionary.");
        return std::move(*value);
    }

    void Set(const K& key, V value) const
    {
        if (Script())
            Script()->Set(&key, &value);
        else
            Native()[key] = std::move(value);
    }

    void Add(const K& key, V value) const
    {
        if (ContainsKey(key))
            throw ArgumentError("An item with the same key has already been added.");
        Set(key, std::move(value));
    }

    bool Remove(const K& key) const { return Script() ? Script()->Remove(&key) : Native().Remove(key); }
    void Clear() const { Script() ? Script()->Clear() : Native().Clear(); }

    /// A copy, so the dictionary may change while it is walked.
    std::vector<std::pair<K, V>> Entries() const
    {
        using Pairs = std::vector<std::pair<K, V>>;
        if (!Script())
            return Pairs(Native().begin(), Native().end());
        Pairs entries;
        Script()->ForEach(&entries, [](void* context, const void* key, const void* value) {
            static_cast<Pairs*>(context)->emplace_back(*static_cast<const K*>(key), *static_cast<const V*>(value));
        });
        return entries;
    }

    std::vector<K> Keys() const
    {
        std::vector<K> keys;
        for (auto& entry : Entries())
            keys.push_back(std::move(entry.first));
        return keys;
    }

private:
    struct Items final : Storage {
        OrderedDictionary<K, V> Values;
    };

    ScriptDictionary* Script() const { return Checked().Script.get(); }
    OrderedDictionary<K, V>& Native() const { return static_cast<Items&>(Checked()).Values; }
};

} // namespace Zeph
