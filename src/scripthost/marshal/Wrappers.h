#pragma once

#include "engine/object/Object.h"
#include "engine/reflect/ClassInfo.h"
#include "scripthost/runtime/MonoFwd.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace Zeph::Interop {

class Domain;

/// For how long a native instance may be used. With nothing set, for ever.
struct Tenure {
    /// Keeps the instance, or what it is a part of, alive.
    std::shared_ptr<const void> Owner;
    /// The engine object that it is, or is a part of.
    std::optional<Engine::Ref<Engine::Object>> Anchor;
    /// For the argument of a callback: true until the callback returns.
    std::shared_ptr<const bool> Loan;

    bool HasEnded() const { return (Anchor && !*Anchor) || (Loan && !*Loan); }
};

/// What a wrapper, the managed object that stands for a native instance, points at.
struct Cell {
    const Engine::ClassInfo* Class;
    void* Instance;
    Tenure Term;
    uint32_t WeakHandle = 0;
    /// Whether the wrapper is of a script's own class, and so has state that a new wrapper would lack.
    bool IsSubclassed = false;
};

/// Keeps one wrapper for each native instance that a domain knows. Any thread may use it inside a Scope, but engine
/// objects only the main thread.
class Wrappers {
public:
    explicit Wrappers(Domain& domain);

    /// The wrapper of an instance of `declared`, or null for null. An engine object needs no `term`.
    MonoObject* Wrap(const Engine::ClassInfo& declared, void* instance, Tenure term);
    /// Makes `wrapper`, which script code is constructing, the wrapper of the instance.
    void Adopt(MonoObject* wrapper, const Engine::ClassInfo& declared, void* instance, Tenure term);

    /// Whether the object is a wrapper at all.
    bool IsWrapper(MonoObject* object) const;

    /// The cell of a wrapper. Null for null, and when its constructor failed or it has been finalised.
    static const Cell* CellOf(MonoObject* wrapper)
    {
        return wrapper ? *reinterpret_cast<Cell**>(reinterpret_cast<char*>(wrapper) + CellOffset) : nullptr;
    }

    /// The instance behind `wrapper` as a `target`. Throws a null-reference error when there is none any more.
    void* Resolve(MonoObject* wrapper, const Engine::ClassInfo& target) const
    {
        const Cell* cell = target.Kind != Engine::ClassKind::Interface ? CellOf(wrapper) : nullptr;
        if (cell && cell->Class == &target && !cell->Term.HasEnded())
            return cell->Instance;
        return ResolveSlowly(wrapper, target);
    }

    /// What a wrapper's finaliser calls: the cell is released later, on the main thread.
    void QueueRelease(Cell* cell);

    /// Releases the queued cells. Main thread.
    void ReleaseCollected()
    {
        if (_hasCollected.load(std::memory_order_relaxed))
            ReleaseQueued();
    }

    /// Releases every cell, once the domain is unloaded.
    void ReleaseAll();

private:
    /// The first field of NativeObject, after the object's header.
    static constexpr ptrdiff_t CellOffset = 2 * sizeof(void*);

    void* ResolveSlowly(MonoObject* wrapper, const Engine::ClassInfo& target) const;
    MonoObject* Find(const Cell& wanted);
    void Attach(MonoObject* wrapper, Cell cell);
    MonoClass* WrapperClass(const Engine::ClassInfo& info);
    void ReleaseQueued();

    Domain& _domain;
    MonoClass* _root;
    std::mutex _mutex;
    /// By instance. One address may have several: a part of an object, or an object made where another was.
    std::unordered_multimap<const void*, std::unique_ptr<Cell>> _cells;
    std::unordered_map<const Engine::ClassInfo*, MonoClass*> _classes;
    std::vector<Cell*> _collected;
    std::atomic<bool> _hasCollected = false;
};

} // namespace Zeph::Interop
