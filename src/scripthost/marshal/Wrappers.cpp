#include "scripthost/marshal/Wrappers.h"

#include "base/Error.h"
#include "engine/reflect/Registry.h"
#include "scripthost/marshal/Marshallers.h"
#include "scripthost/runtime/Domain.h"
#include "scripthost/runtime/Mono.h"
#include "scripthost/runtime/ScriptRuntime.h"

namespace Zeph::Interop {
namespace {

using Engine::ClassInfo;
using Engine::ClassKind;

Cell Identify(const ClassInfo& declared, void* instance, Tenure term)
{
    if (declared.Kind == ClassKind::Object) {
        ScriptRuntime::RequireMainThread(u"Using an engine object");
        Engine::Object* object = declared.ToObject(instance);
        const ClassInfo& info = Engine::Registry::Global().ClassOf(*object);
        return {&info, info.FromObject(object), {.Anchor = Engine::Ref<Engine::Object>(object)}};
    }
    const ClassInfo& info = declared.Refine(instance);
    if (auto owner = info.FindOwner ? info.FindOwner(instance) : nullptr)
        term = {std::move(owner)};
    return {&info, instance, std::move(term)};
}

} // namespace

Wrappers::Wrappers(Domain& domain) : _domain(domain), _root(domain.InteropClass("NativeObject"))
{
    if (OffsetOf(_root, "Cell") != CellOffset)
        throw InvalidOperationError("The runtime lays out NativeObject in an unexpected way.");
}

MonoObject* Wrappers::Wrap(const ClassInfo& declared, void* instance, Tenure term)
{
    if (!instance)
        return nullptr;
    Cell cell = Identify(declared, instance, std::move(term));
    const std::scoped_lock lock(_mutex);
    MonoObject* wrapper = Find(cell);
    if (!wrapper) {
        wrapper = NewObject(WrapperClass(*cell.Class));
        Attach(wrapper, std::move(cell));
    }
    return wrapper;
}

void Wrappers::Adopt(MonoObject* wrapper, const ClassInfo& declared, void* instance, Tenure term)
{
    if (!instance)
        throw NullReferenceError("The constructor of " + declared.FullName + " made nothing.");
    Cell cell = Identify(declared, instance, std::move(term));
    const std::scoped_lock lock(_mutex);
    cell.IsSubclassed = mono_object_get_class(wrapper) != WrapperClass(*cell.Class);
    Attach(wrapper, std::move(cell));
}

bool Wrappers::IsWrapper(MonoObject* object) const
{
    return object && mono_object_isinst(object, _root);
}

void* Wrappers::ResolveSlowly(MonoObject* wrapper, const ClassInfo& target) const
{
    if (target.Kind == ClassKind::Interface && wrapper && !IsWrapper(wrapper))
        throw InvalidCastError("Native code cannot use a script's own implementation of " + target.FullName + ".");
    const Cell* cell = CellOf(wrapper);
    if (!cell)
        throw NullReferenceError("The " + target.Name + " is null.");
    if (cell->Term.HasEnded()) {
        const char* reason = cell->Term.Loan ? " was lent to a callback that has returned." : " has been destroyed.";
        throw NullReferenceError("The " + cell->Class->Name + reason);
    }
    void* instance = cell->Class->Upcast(cell->Instance, target);
    if (!instance)
        throw InvalidCastError("Cannot convert " + cell->Class->FullName + " to " + target.FullName + ".");
    return instance;
}

MonoObject* Wrappers::Find(const Cell& wanted)
{
    for (auto [entry, end] = _cells.equal_range(wanted.Instance); entry != end; ++entry) {
        Cell& cell = *entry->second;
        if (cell.Class != wanted.Class || cell.Term.HasEnded())
            continue;
        if (MonoObject* wrapper = mono_gchandle_get_target(cell.WeakHandle)) {
            // What was only borrowed so far is now shared.
            if (wanted.Term.Owner && !cell.Term.Owner && !cell.Term.Anchor)
                cell.Term = wanted.Term;
            return wrapper;
        }
    }
    return nullptr;
}

void Wrappers::Attach(MonoObject* wrapper, Cell cell)
{
    cell.WeakHandle = mono_gchandle_new_weakref(wrapper, false);
    const void* key = cell.Instance;
    At<Cell*>(wrapper, CellOffset) = _cells.emplace(key, std::make_unique<Cell>(std::move(cell)))->second.get();
}

MonoClass* Wrappers::WrapperClass(const ClassInfo& info)
{
    MonoClass*& type = _classes[&info];
    if (!type)
        type = _domain.GetMarshallers().ManagedClass(info, info.Kind == ClassKind::Interface ? "Wrapper" : "");
    return type;
}

void Wrappers::QueueRelease(Cell* cell)
{
    const std::scoped_lock lock(_mutex);
    _collected.push_back(cell);
    _hasCollected = true;
}

void Wrappers::ReleaseQueued()
{
    // Declared before the lock: destructors run after it is given up, since they may wrap or release.
    std::vector<std::unique_ptr<Cell>> released;
    const std::scoped_lock lock(_mutex);
    _hasCollected = false;
    for (const Cell* cell : std::exchange(_collected, {})) {
        auto entry = _cells.equal_range(cell->Instance).first;
        while (entry->second.get() != cell)
            ++entry;
        mono_gchandle_free(cell->WeakHandle);
        released.push_back(std::move(entry->second));
        _cells.erase(entry);
    }
}

void Wrappers::ReleaseAll()
{
    _collected.clear();
    for (const auto& [instance, cell] : std::exchange(_cells, {}))
        mono_gchandle_free(cell->WeakHandle);
}

} // namespace Zeph::Interop
