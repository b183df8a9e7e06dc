#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace Zeph {

/// A list that lives in script code. Items are passed as pointers to the native element type; indexes are valid.
class ScriptList {
public:
    virtual ~ScriptList() = default;

    virtual int Count() const = 0;
    virtual void Get(int index, void* item) const = 0;
    virtual void Set(int index, const void* item) = 0;
    virtual void Insert(int index, const void* item) = 0;
    virtual void RemoveRange(int index, int count) = 0;
    virtual bool Equals(const ScriptList& other) const = 0;
};

/// The part of a list that does not depend on its element type.
class ListBase {
public:
    /// What the copies of one list share. Once script code has seen the list, `Script` holds the items.
    struct Storage {
        virtual ~Storage() = default;

        std::unique_ptr<ScriptList> Script;
    };

    explicit operator bool() const { return _storage != nullptr; }
    bool operator==(std::nullptr_t) const { return _storage == nullptr; }

    /// Whether both are the same list, not whether they have equal items.
    bool operator==(const ListBase& other) const;

    const std::shared_ptr<Storage>& SharedStorage() const { return _storage; }

protected:
    ListBase() = default;
    explicit ListBase(Storage* storage) : _storage(storage) {}

    Storage& Checked() const
    {
        if (!_storage)
            ThrowNull();
        return *_storage;
    }

    static void CheckRange(int index, int length, int count)
    {
        if (index < 0 || length < 0 || index > count - length)
            ThrowIndex(index, count);
    }

private:
    [[noreturn]] static void ThrowNull();
    [[noreturn]] static void ThrowIndex(int index, int count);

    std::shared_ptr<Storage> _storage;
};

/// A handle to a list that native and script code share: copies of the handle, and the script's `List<T>` that it
/// came from or was handed to, all see the same items. Use `std::vector` where nothing is shared.
///
/// A new handle has an empty list; `nullptr` makes a null one, whose use throws a null-reference error. Items are
/// read by value and written with `Set`. A bad index throws an index error. Not locked.
template <class T>
class List : public ListBase {
public:
    using value_type = T;

    /// Walks by index, so a list that changes during the walk is never read out of bounds.
    class Iterator;
    struct End {};

    List() : ListBase(new Items()) {}
    List(std::nullptr_t) {}
    List(std::initializer_list<T> items) : List() { Native() = items; }
    explicit List(std::vector<T> items) : List() { Native() = std::move(items); }

    int Count() const { return Script() ? Script()->Count() : static_cast<int>(Native().size()); }
    bool IsEmpty() const { return Count() == 0; }

    T Get(int index) const
    {
        CheckRange(index, 1, Count());
        if (!Script())
            return Native()[static_cast<std::size_t>(index)];
        T item{};
        Script()->Get(index, &item);
        return item;
    }

    /// The result is const so that `list[i] = x`, which would change a copy, does not compile.
    const T operator[](int index) const { return Get(index); } // NOLINT(readability-const-return-type)

    void Set(int index, T item) const
    {
        CheckRange(index, 1, Count());
        if (Script())
            Script()->Set(index, &item);
        else
            Native()[static_cast<std::size_t>(index)] = std::move(item);
    }

    void Add(T item) const { Insert(Count(), std::move(item)); }

    void AddRange(const List& other) const
    {
        for (int i = 0, count = other.Count(); i < count; ++i)
            Add(other.Get(i));
    }

    void Insert(int index, T item) const
    {
        CheckRange(index, 0, Count());
        if (Script())
            Script()->Insert(index, &item);
        else
            Native().insert(Native().begin() + index, std::move(item));
    }

    void RemoveRange(int index, int count) const
    {
        CheckRange(index, count, Count());
        if (Script())
            Script()->RemoveRange(index, count);
        else
            Native().erase(Native().begin() + index, Native().begin() + index + count);
    }

    void RemoveAt(int index) const { RemoveRange(index, 1); }
    void Clear() const { RemoveRange(0, Count()); }

    /// Removes the first equal item and says whether there was one.
    bool Remove(const T& item) const
    {
        const int index = IndexOf(item);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }

    /// The index of the first equal item, or -1.
    int IndexOf(const T& item) const
    {
        for (int i = 0; i < Count(); ++i) {
            if (Get(i) == item)
                return i;
        }
        return -1;
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// A copy of the items. With `Assign`, the way to sort, reverse or work on them in bulk.
    std::vector<T> ToVector() const
    {
        if (!Script())
            return Native();
        std::vector<T> items;
        for (int i = 0; i < Count(); ++i)
            items.push_back(Get(i));
        return items;
    }

    /// Replaces the items; the list stays the same one.
    void Assign(std::vector<T> items) const
    {
        if (!Script()) {
            Native() = std::move(items);
            return;
        }
        Clear();
        for (auto&& item : items)
            Add(std::move(item));
    }

    Iterator begin() const { return Iterator(*this); }
    End end() const { return {}; }

private:
    struct Items final : Storage {
        std::vector<T> Values;
    };

    ScriptList* Script() const { return Checked().Script.get(); }
    std::vector<T>& Native() const { return static_cast<Items&>(Checked()).Values; }
};

template <class T>
class List<T>::Iterator {
public:
    explicit Iterator(const List& list) : _list(list) {}

    T operator*() const { return _list.Get(_index); }
    bool operator==(End) const { return _index >= _list.Count(); }

    Iterator& operator++()
    {
        ++_index;
        return *this;
    }

private:
    List _list;
    int _index = 0;
};

} // namespace Zeph
