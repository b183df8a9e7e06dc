#include "scripthost/runtime/Domain.h"

#include "base/Error.h"
#include "base/File.h"
#include "scripthost/interface/CallTable.h"
#include "scripthost/marshal/Dispatcher.h"
#include "scripthost/marshal/Marshallers.h"
#include "scripthost/marshal/Wrappers.h"
#include "scripthost/runtime/AssemblyCheck.h"
#include "scripthost/runtime/Exceptions.h"
#include "scripthost/runtime/MainThreadContext.h"
#include "scripthost/runtime/Mono.h"
#include "scripthost/runtime/NotInlined.h"
#include "scripthost/runtime/ScriptRuntime.h"

#include <mono/metadata/assembly.h>
#include <mono/metadata/mono-debug.h>

#include <climits>
#include <cstring>

namespace Zeph::Interop {
namespace {

/// How many scopes, of any domain, the thread is in.
thread_local int scopeDepth = 0;

/// Dropped, and waiting for the threads inside to leave. Main thread.
std::vector<std::shared_ptr<Domain>>& Dropped()
{
    static auto& dropped = *new std::vector<std::shared_ptr<Domain>>();
    return dropped;
}

MonoImage* ImageOf(MonoObject* assembly)
{
    if (!assembly)
        return nullptr;
    return mono_assembly_get_image(
        mono_reflection_assembly_get_assembly(reinterpret_cast<MonoReflectionAssembly*>(assembly)));
}

} // namespace

std::shared_ptr<Domain> Domain::Open(MonoDomain* runtimeDomain)
{
    std::shared_ptr<Domain> domain(new Domain(runtimeDomain));
    try {
        domain->LoadApi();
    } catch (...) {
        if (runtimeDomain != mono_get_root_domain())
            domain->Drop();
        throw;
    }
    return domain;
}

Domain::Domain(MonoDomain* domain) : _domain(domain) {}
Domain::~Domain() = default;

void Domain::LoadApi()
{
    const Scope scope(*this);
    const String& path = ScriptRuntime::ApiPath();
    MonoAssembly* assembly = File::Exists(path) ? mono_domain_assembly_open(_domain, path.ToUtf8().c_str()) : nullptr;
    if (!assembly)
        throw FileNotFoundError("Cannot load the call interface " + path + ".");
    _api = mono_assembly_get_image(assembly);
    _helpers = InteropClass("Native");

    if (Unboxed<uint64_t>(CallHelper("Fingerprint", {})) != CallTable::Global().Fingerprint())
        throw InvalidOperationError(path + " was not generated from the bindings of this program.");

    _marshallers = std::make_unique<Marshallers>(*this);
    _wrappers = std::make_unique<Wrappers>(*this);
    _dispatcher = std::make_unique<Dispatcher>(*this);
    Dispatcher* dispatcher = _dispatcher.get();
    CallHelper("Attach", {&dispatcher});
    // Before any script code runs, since an await comes back through the context that was current where it began.
    MainThreadContext::Install(*this);
}

MonoClass* Domain::InteropClass(const std::string& name) const
{
    MonoClass* type = mono_class_from_name(_api, "Zeph.Interop", name.c_str());
    if (!type)
        throw InvalidOperationError("The call interface has no class " + name + ".");
    return type;
}

MonoImage* Domain::Load(ByteSpan bytes, ByteSpan symbols)
{
    CheckImageBytes(bytes);
    Bytes movedSymbols(symbols.begin(), symbols.end());
    const Bytes patched = WithMethodsNotInlined(bytes, ScriptRuntime::Interprets(), &movedSymbols);
    bytes = patched;
    symbols = movedSymbols;

    // Not through Assembly.Load, which in this runtime keeps its copy of the bytes after the domain has gone.
    MonoImageOpenStatus status = MONO_IMAGE_OK;
    char* data = const_cast<char*>(AsText(bytes).data());
    MonoImage* image = mono_image_open_from_data(data, static_cast<uint32_t>(bytes.size()), true, &status);
    // Before the assembly is loaded: loading gives the image its debug entry, from a file beside it if any, and a
    // later call would find that entry and keep it.
    if (image && !symbols.empty() && symbols.size() <= INT_MAX)
        mono_debug_open_image_from_memory(image, symbols.data(), static_cast<int>(symbols.size()));
    MonoAssembly* assembly = image ? mono_assembly_load_from_full(image, "", &status, false) : nullptr;
    if (image)
        mono_image_close(image);
    if (!assembly)
        throw InvalidDataError("The bytes are not a valid assembly.");

    image = mono_assembly_get_image(assembly);
    CheckApiReferences(*this, reinterpret_cast<MonoObject*>(mono_assembly_get_object(_domain, assembly)), image);
    return image;
}

MonoImage* Domain::FindAssembly(const String& name)
{
    return ImageOf(CallHelper("FindAssembly", {NewString(name)}));
}

MonoObject* Domain::Invoke(MonoMethod* method, void* instance, void** arguments)
{
    MonoObject* exception = nullptr;
    MonoObject* result = mono_runtime_invoke(method, instance, arguments, &exception);
    if (exception)
        ToError(*this, exception).Throw();
    return result;
}

MonoObject* Domain::CallHelper(const char* name, std::initializer_list<void*> arguments)
{
    MonoMethod* method = mono_class_get_method_from_name(_helpers, name, static_cast<int>(arguments.size()));
    if (!method)
        throw InvalidOperationError(String("The call interface has no helper ") + name + ".");
    return Invoke(method, nullptr, const_cast<void**>(arguments.begin()));
}

void Domain::Drop()
{
    _isDropped = true;
    Dropped().push_back(shared_from_this());
    UnloadDropped();
}

void Domain::UnloadDropped()
{
    if (scopeDepth > 0)
        return;
    // Unloading runs native destructors, which may drop further domains.
    for (const std::shared_ptr<Domain>& domain : std::exchange(Dropped(), {})) {
        if (domain->_openScopes == 0)
            domain->Unload();
        else
            Dropped().push_back(domain);
    }
}

void Domain::Unload()
{
    {
        // The runtime would leave these pointing into freed memory.
        const std::scoped_lock lock(_handleMutex);
        for (const uint32_t id : std::exchange(_handles, {}))
            mono_gchandle_free(id);
    }
    mono_domain_set(mono_get_root_domain(), true);
    MonoObject* failure = nullptr;
    mono_domain_try_unload(_domain, &failure);
    if (failure) {
        // Script threads that refuse to end may still call in, so all that they can reach must stay.
        static auto& stuck = *new std::vector<std::shared_ptr<Domain>>();
        stuck.push_back(shared_from_this());
    } else if (_wrappers) {
        _wrappers->ReleaseAll();
    }
}

Scope::Scope(Domain& domain) : Scope(domain, std::nothrow)
{
    if (!_domain)
        throw InvalidOperationError("The script domain has been dropped.");
}

Scope::Scope(Domain& domain, std::nothrow_t)
{
    // Counted before the check, so that either this sees the drop or the unloading sees this.
    ++domain._openScopes;
    if (domain._isDropped) {
        --domain._openScopes;
        return;
    }
    _domain = &domain;
    ++scopeDepth;
    if (!ScriptRuntime::IsMainThread())
        ScriptRuntime::AttachThread();
    if (MonoDomain* current = mono_domain_get(); current != domain._domain) {
        _previous = current;
        mono_domain_set(domain._domain, true);
    }
}

Scope::~Scope()
{
    if (!_domain)
        return;
    // The main thread stays where it is between calls: it nearly always comes back to the same domain.
    const bool mainThreadLeaves = --scopeDepth == 0 && ScriptRuntime::IsMainThread();
    if (_previous && !mainThreadLeaves)
        mono_domain_set(_previous, true);
    --_domain->_openScopes;
    if (mainThreadLeaves && !Dropped().empty())
        Domain::UnloadDropped();
}

Handle::Handle(Domain& domain, MonoObject* object) : _domain(domain.shared_from_this())
{
    const std::scoped_lock lock(domain._handleMutex);
    // A dropped domain's handles are never read, and one made this late might never be freed.
    _id = domain._isDropped ? 0 : mono_gchandle_new(object, false);
    if (_id != 0)
        domain._handles.insert(_id);
}

Handle::~Handle()
{
    const std::scoped_lock lock(_domain->_handleMutex);
    if (_domain->_handles.erase(_id) != 0)
        mono_gchandle_free(_id);
}

MonoObject* Handle::Get() const
{
    return _id != 0 ? mono_gchandle_get_target(_id) : nullptr;
}

} // namespace Zeph::Interop
