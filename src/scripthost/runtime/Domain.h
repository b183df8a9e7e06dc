#pragma once

#include "base/Bytes.h"
#include "scripthost/runtime/DomainTables.h"
#include "scripthost/runtime/MonoFwd.h"

#include <atomic>
#include <mutex>
#include <unordered_set>

namespace Zeph::Interop {

class Dispatcher;
class Marshallers;
class Wrappers;

/// The script host's side of one runtime domain. ScriptDomain owns it; handles keep it in memory after it is dropped,
/// so that they can tell. Any thread may use it inside a Scope.
class Domain : public std::enable_shared_from_this<Domain> {
public:
    /// Takes over `domain` and loads the call interface into it.
    static std::shared_ptr<Domain> Open(MonoDomain* domain);
    ~Domain();

    /// Stops all further calls into the domain and unloads it as soon as no thread is inside. Main thread.
    void Drop();
    bool IsDropped() const { return _isDropped; }

    DomainTables& Tables() { return _tables; }
    Dispatcher& GetDispatcher() { return *_dispatcher; }
    Marshallers& GetMarshallers() { return *_marshallers; }
    Wrappers& GetWrappers() { return *_wrappers; }

    /// Script code has posted work to the main thread. Any thread.
    void NotePosted() noexcept { _hasPosted = true; }
    /// Whether it has since the last call. Main thread.
    bool TakePosted() noexcept { return _hasPosted.exchange(false); }

    MonoImage* ApiImage() const { return _api; }
    /// A class of the namespace Zeph.Interop.
    MonoClass* InteropClass(const std::string& name) const;

    /// Loads an assembly, with its debug symbols (either format) unless `symbols` is empty. Throws for bytes that are
    /// none and for one that needs what the call interface lacks; symbols that do not fit are ignored.
    MonoImage* Load(ByteSpan bytes, ByteSpan symbols = {});
    /// The loaded assembly of that simple name, or null.
    MonoImage* FindAssembly(const String& name);

    /// Calls a method as the runtime does: `arguments` are the objects themselves and pointers to values, and the
    /// result is boxed. A script exception is thrown as an Error.
    MonoObject* Invoke(MonoMethod* method, void* instance, void** arguments);
    /// Calls a static method of managed/Interop/Native.cs in the same way.
    MonoObject* CallHelper(const char* name, std::initializer_list<void*> arguments);

private:
    friend class Handle;
    friend class Scope;

    explicit Domain(MonoDomain* domain);

    void LoadApi();
    void Unload();
    static void UnloadDropped();

    MonoDomain* _domain;
    MonoImage* _api = nullptr;
    MonoClass* _helpers = nullptr;
    DomainTables _tables;
    std::unique_ptr<Dispatcher> _dispatcher;
    std::unique_ptr<Marshallers> _marshallers;
    std::unique_ptr<Wrappers> _wrappers;

    std::atomic<bool> _isDropped = false;
    std::atomic<bool> _hasPosted = false;
    std::atomic<int> _openScopes = 0;
    std::mutex _handleMutex;
    std::unordered_set<uint32_t> _handles;
};

/// Puts the calling thread inside a domain, which is not unloaded meanwhile.
class Scope {
public:
    /// Throws an invalid-operation error when the domain has been dropped.
    explicit Scope(Domain& domain);
    /// Tests false instead.
    Scope(Domain& domain, std::nothrow_t);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    explicit operator bool() const { return _domain != nullptr; }

private:
    Domain* _domain = nullptr;
    MonoDomain* _previous = nullptr;
};

/// Keeps a managed object alive until this ends, on any thread, or its domain is dropped.
class Handle {
public:
    Handle(Domain& domain, MonoObject* object);
    ~Handle();
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    Domain& GetDomain() const { return *_domain; }
    /// Needs a Scope of its domain.
    MonoObject* Get() const;
    /// The object if it belongs to `domain`, which the thread is in. Otherwise null.
    MonoObject* GetIn(const Domain& domain) const { return _domain.get() == &domain ? Get() : nullptr; }

private:
    std::shared_ptr<Domain> _domain;
    uint32_t _id;
};

} // namespace Zeph::Interop
