#pragma once

#include "base/Error.h"

#include <list>
#include <unordered_map>

namespace Zeph {

/// A hash map that is walked in the order its keys were added. An entry stays where it is, and so do pointers and
/// iterators to it, until it is removed.
template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedDictionary {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;

    OrderedDictionary() = default;
    OrderedDictionary(std::initializer_list<value_type> entries) { AddAll(entries); }
    OrderedDictionary(const OrderedDictionary& other) { AddAll(other); }
    OrderedDictionary(OrderedDictionary&&) noexcept = default;

    OrderedDictionary& operator=(OrderedDictionary other) noexcept
    {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    int Count() const { return static_cast<int>(_entries.size()); }
    bool IsEmpty() const { return _entries.empty(); }
    bool ContainsKey(const Key& key) const { return _index.contains(key); }

    /// Null for a missing key.
    Value* TryGet(const Key& key)
    {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found->second->second;
    }

    const Value* TryGet(const Key& key) const { return const_cast<OrderedDictionary*>(this)->TryGet(key); }

    const Value& Get(const Key& key) const
    {
        const Value* value = TryGet(key);
        if (!value)
            throw KeyNotFoundError("The given key was not present in the dictionary.");
        return *value;
    }

    /// Adds a default value for a missing key.
    Value& operator[](const Key& key)
    {
        Value* value = TryGet(key);
        return value ? *value : Add(key, Value());
    }

    Value& Add(const Key& key, Value value)
    {
        if (ContainsKey(key))
            throw ArgumentError("An item with the same key has already been added.");
        const auto entry = _entries.emplace(_entries.end(), key, std::move(value));
        _index.emplace(key, entry);
        return entry->second;
    }

    /// Says whether the key was there.
    bool Remove(const Key& key)
    {
        const auto node = _index.extract(key);
        if (node)
            _entries.erase(node.mapped());
        return !node.empty();
    }

    void Clear() { *this = {}; }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    template <class Entries>
    void AddAll(const Entries& entries)
    {
        for (const auto& [key, value] : entries)
            Add(key, value);
    }

    std::list<value_type> _entries;
    std::unordered_map<Key, typename std::list<value_type>::iterator, Hash> _index;
};

} // namespace Zeph
