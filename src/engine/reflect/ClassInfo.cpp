/*
 * Walks the graph of registered classes: up through parents to test kinship and convert pointers,
 * down through children to find the most derived class of an instance. It also looks up
 * enumerators by name and makes C++ type names readable.
 */
#include "engine/reflect/ClassInfo.h"

#include <algorithm>
#include <cxxabi.h>

namespace Zeph::Engine {

bool ClassInfo::IsA(const ClassInfo& other) const
{
    return this == &other ||
        std::any_of(Parents.begin(), Parents.end(), [&](const Parent& parent) { return parent.Class->IsA(other); });
}

void* ClassInfo::Upcast(void* instance, const ClassInfo& target) const
{
    if (this == &target)
        return instance;
    for (const Parent& parent : Parents) {
        // The pointer is adjusted at each link, because a base subobject may lie at another
        // address than the derived object.
        if (void* found = parent.Class->Upcast(parent.Upcast(instance), target))
            return found;
    }
    return nullptr;
}

const ClassInfo& ClassInfo::Refine(void*& instance) const
{
    if (!DynamicType || DynamicType(instance) == *Id)
        return *this;
    for (const ClassInfo* child : Children) {
        // `AddParent` records the child and its parent link together, so the search finds one.
        const auto link = std::find_if(
            child->Parents.begin(), child->Parents.end(), [&](const Parent& parent) { return parent.Class == this; });
        if (void* derived = link->Downcast(instance)) {
            instance = derived;
            return child->Refine(instance);
        }
    }
    // Reached when the run-time type has no registered class below this one; the instance then
    // counts as this class.
    return *this;
}

void ClassInfo::AddEnumerator(const char* name, int64_t value)
{
    Enumerators.push_back({name, value});
}

std::optional<int64_t> ClassInfo::EnumeratorValue(StringView name) const
{
    for (const Enumerator& enumerator : Enumerators) {
        if (enumerator.Name == name)
            return enumerator.Value;
    }
    return std::nullopt;
}

String NativeName(std::type_index type)
{
    // `__cxa_demangle` allocates with malloc, hence `std::free`; it gives null on failure.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

} // namespace Zeph::Engine
