/*
 * Sorts a script list in place by several int fields, each ascending or descending. The keys are
 * first read into a native array, as unsigned numbers that need no further regard to sign or
 * direction. A radix sort then orders item indices by them, and the references are written back in
 * that order from a copy. Items with equal keys keep their order, and an error while reading keys
 * leaves the list as it was.
 */
#include "scripthost/tables/FieldSort.h"

#include "scripthost/ScriptObject.h"
#include "scripthost/marshal/ManagedList.h"
#include "scripthost/runtime/ManagedField.h"
#include "scripthost/runtime/Mono.h"

#include <array>
#include <numeric>

namespace Zeph {
namespace {

using namespace Interop;

MonoClass* ClassOfItem(MonoObject* item)
{
    if (!item)
        throw NullReferenceError("A list that is sorted by fields holds null.");
    return mono_object_get_class(item);
}

ManagedField FindIntField(MonoClass* type, const String& name)
{
    const auto field = ManagedField::Find(type, name);
    if (!field)
        throw Error("找不到成员" + name);
    // An enum counts as the type beneath it, so one based on int is accepted and one based on byte
    // is not.
    const int code =
        mono_class_is_enum(field->Type) ? mono_type_get_type(mono_class_enum_basetype(field->Type)) : field->TypeCode;
    if (code != MONO_TYPE_I4)
        throw InvalidCastError("The field " + name + " is no int, so a list cannot be sorted by it.");
    return *field;
}

/// For each item its keys in turn, as numbers whose ascending order is the one wanted.
std::vector<uint32_t> ReadKeys(
    std::span<MonoObject*> items, const std::vector<String>& names, const std::vector<bool>& descending)
{
    // Needs at least one item; the fields are looked up once, in the class of the first.
    MonoClass* type = ClassOfItem(items.front());
    std::vector<uint32_t> keys(items.size() * names.size());
    for (size_t k = 0; k < names.size(); ++k) {
        const ManagedField field = FindIntField(type, names[k]);
        // Flipping the sign bit puts negatives first: -1 becomes 0x7FFFFFFF and 0 becomes
        // 0x80000000. Flipping the other bits reverses that: 1 becomes 0x7FFFFFFE, 0 becomes
        // 0x7FFFFFFF and -1 becomes 0x80000000.
        const uint32_t flip = descending[k] ? 0x7fff'ffff : 0x8000'0000;
        for (size_t i = 0; i < items.size(); ++i) {
            // An item of another class will do if it derives from the class that declares the
            // field, since the field then lies at the same place.
            if (ClassOfItem(items[i]) != type && !mono_object_isinst(items[i], mono_field_get_parent(field.Field)))
                throw InvalidCastError("An object of the list has no field " + names[k] + ".");
            keys[i * names.size() + k] = *static_cast<const uint32_t*>(field.In(items[i])) ^ flip;
        }
    }
    return keys;
}

/// A key in the upper half and an item's index in the lower.
using Entry = uint64_t;

/// A stable counting sort by the byte at `shift`.
void SortByByte(std::vector<Entry>& entries, std::vector<Entry>& spare, int shift)
{
    const auto byteOf = [shift](Entry entry) { return static_cast<uint8_t>(entry >> shift); };
    std::array<uint32_t, 256> places = {};
    for (const Entry entry : entries)
        ++places[byteOf(entry)];
    // When all entries share this byte, the pass would change nothing. Small keys often skip their
    // upper bytes this way. `entries` must not be empty.
    if (places[byteOf(entries.front())] == entries.size())
        return;
    // Turns counts into first places: 3, 0, 2 becomes 0, 3, 3.
    std::exclusive_scan(places.begin(), places.end(), places.begin(), 0u);
    for (const Entry entry : entries)
        spare[places[byteOf(entry)]++] = entry;
    entries.swap(spare);
}

/// A radix sort, from the lowest byte of the last key to the highest of the first.
std::vector<Entry> SortedOrder(const std::vector<uint32_t>& keys, size_t width)
{
    std::vector<Entry> order(keys.size() / width);
    std::vector<Entry> spare(order.size());
    std::iota(order.begin(), order.end(), 0);
    // Each pass is stable, so the order by later keys survives among equal earlier ones. For the
    // keys (1,2), (1,1), (0,9), the second key gives the order 1, 0, 2, and the first then gives
    // 2, 1, 0.
    for (size_t k = width; k-- > 0;) {
        for (Entry& entry : order) {
            const auto index = static_cast<uint32_t>(entry);
            entry = Entry{keys[index * width + k]} << 32 | index;
        }
        // Only the key's four bytes are sorted; the index below them just travels along.
        for (const int shift : {32, 40, 48, 56})
            SortByByte(order, spare, shift);
    }
    return order;
}

} // namespace

void SortByFields(const Any& scriptList, const std::vector<String>& names, const std::vector<bool>& descending)
{
    if (names.empty() || names.size() != descending.size())
        throw Error("Sort参数不对");
    if (scriptList.IsNull())
        return;

    const Handle& handle = ScriptObject::From(scriptList).GetHandle();
    const Scope scope(handle.GetDomain());
    MonoObject* list = handle.Get();
    const ManagedList access(mono_object_get_class(list));
    const int count = access.Count(list);
    if (count <= 1)
        return;

    // A managed copy, in which the collector keeps the references up to date.
    auto** items =
        reinterpret_cast<MonoObject**>(ItemsOf(NewArray(mono_get_object_class(), static_cast<size_t>(count))));
    auto** places = static_cast<MonoObject**>(access.Item(list, 0));
    // The copy is needed because writing back overwrites places whose items are still to be moved.
    mono_gc_wbarrier_arrayref_copy(items, places, count);

    const std::vector<uint32_t> keys = ReadKeys({items, static_cast<size_t>(count)}, names, descending);
    // The cast drops the key in the upper half and leaves the item's index.
    for (const Entry entry : SortedOrder(keys, names.size()))
        Store(places++, items[static_cast<uint32_t>(entry)]);
    access.MarkChanged(list);
}

} // namespace Zeph
