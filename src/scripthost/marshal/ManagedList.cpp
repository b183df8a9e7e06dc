/*
 * Reads and changes a script list through its private fields, whose offsets the constructor looks
 * up once. As no script code runs, Append itself must keep the size within the array, tell the
 * collector about copied references and raise the version.
 */
#include "scripthost/marshal/ManagedList.h"

#include "base/Error.h"
#include "scripthost/runtime/Mono.h"

#include <cstring>

namespace Zeph::Interop {

ManagedList::ManagedList(MonoClass* listClass)
    : _class(listClass), _itemsOffset(OffsetOf(listClass, "_items")), _sizeOffset(OffsetOf(listClass, "_size")),
      _versionOffset(OffsetOf(listClass, "_version"))
{
    _element = mono_class_get_element_class(ClassOf(mono_class_get_field_from_name(listClass, "_items")));
    _stride = static_cast<size_t>(mono_class_array_element_size(_element));
}

MonoObject* ManagedList::New(int count) const
{
    MonoObject* list = NewObject(_class);
    Store(&At<char>(list, _itemsOffset), NewArray(_element, static_cast<size_t>(count)));
    At<int>(list, _sizeOffset) = count;
    return list;
}

int ManagedList::Count(MonoObject* list) const
{
    return At<int>(list, _sizeOffset);
}

void* ManagedList::Item(MonoObject* list, int index) const
{
    // Checked against the array too: another thread of the script may be changing the list.
    MonoObject* items = At<MonoObject*>(list, _itemsOffset);
    if (index < 0 || index >= Count(list) || static_cast<size_t>(index) >= LengthOf(items))
        throw IndexError("The index is outside the list.");
    return ItemsOf(items) + static_cast<size_t>(index) * _stride;
}

// The address is good until the list next grows, since growing swaps the array.
void* ManagedList::Append(MonoObject* list) const
{
    const int count = Count(list);
    MonoObject* items = At<MonoObject*>(list, _itemsOffset);
    if (static_cast<size_t>(count) == LengthOf(items)) {
        // An empty array grows to 4 items, one of 4 to 8.
        MonoObject* grown = NewArray(_element, std::max<size_t>(4, 2 * LengthOf(items)));
        // Structs may hold references too, so both copies go through the collector's barriers; a
        // plain memcpy could hide a reference from it.
        if (count > 0 && mono_class_is_valuetype(_element))
            mono_gc_wbarrier_value_copy(ItemsOf(grown), ItemsOf(items), count, _element);
        else if (count > 0)
            mono_gc_wbarrier_arrayref_copy(ItemsOf(grown), ItemsOf(items), count);
        Store(&At<char>(list, _itemsOffset), grown);
    }
    // The size goes up first because Item refuses an index at or beyond it: the fifth item has
    // index 4 and needs a count of 5.
    At<int>(list, _sizeOffset) = count + 1;
    MarkChanged(list);
    return std::memset(Item(list, count), 0, _stride);
}

void ManagedList::MarkChanged(MonoObject* list) const
{
    ++At<unsigned>(list, _versionOffset);
}

} // namespace Zeph::Interop
