#pragma once

#include "scripthost/runtime/MonoFwd.h"

#include <cstddef>

namespace Zeph::Interop {

/// Direct access to the lists of one `List<T>` class, without a call into script code. Needs a Scope.
class ManagedList {
public:
    ManagedList() = default;
    explicit ManagedList(MonoClass* listClass);

    MonoClass* ElementClass() const { return _element; }

    /// A list of `count` zeroed items.
    MonoObject* New(int count) const;
    int Count(MonoObject* list) const;

    /// Where an item lies. Throws an index error outside the list.
    void* Item(MonoObject* list, int index) const;
    /// Adds a zeroed item and says where it lies.
    void* Append(MonoObject* list) const;
    /// Fails the walks that are under way, as every change of a list must.
    void MarkChanged(MonoObject* list) const;

private:
    MonoClass* _class = nullptr;
    MonoClass* _element = nullptr;
    size_t _stride = 0;
    ptrdiff_t _itemsOffset = 0;
    ptrdiff_t _sizeOffset = 0;
    ptrdiff_t _versionOffset = 0;
};

} // namespace Zeph::Interop
