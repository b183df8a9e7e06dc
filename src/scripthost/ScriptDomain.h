#pragma once

#include "base/Bytes.h"
#include "scripthost/runtime/Domain.h"

namespace Zeph {

/// A place where script assemblies are loaded and keep their statics. Main thread.
///
/// Destroying it drops the domain: callbacks kept from it are never called again, lists shared with it read as empty,
/// and its code and objects are unloaded as soon as no thread is running them.
class ScriptDomain {
public:
    /// A new, empty domain whose code the interpreter runs. ILRAdaptor::Init configures it.
    static std::shared_ptr<ScriptDomain> CreateInterpreted();
    /// Makes the domain that the next `CreateInterpreted` returns, so that the time that takes can be spent when there
    /// is some to spare. Unless one waits already.
    static void PrepareInterpreted();

    /// The runtime's own domain, whose code is compiled. It needs no configuration and is never dropped.
    static ScriptDomain& Host();

    ~ScriptDomain();
    ScriptDomain(const ScriptDomain&) = delete;
    ScriptDomain& operator=(const ScriptDomain&) = delete;

    /// Throws an invalid-data error for damaged bytes and for an assembly that needs members this build lacks. With
    /// `symbols` (a .pdb or .mdb file), script stacks name the file and line of each of its frames.
    void LoadAssembly(ByteSpan bytes, ByteSpan symbols = {});

    /// The assembly loaded last, or null.
    MonoImage* Assembly() const { return _assembly; }
    /// The loaded assembly of that simple name, or null.
    MonoImage* FindAssembly(const String& name) const;

    DomainTables& Tables() const { return _core->Tables(); }
    Interop::Domain& Core() const { return *_core; }

private:
    explicit ScriptDomain(MonoDomain* domain) : _core(Interop::Domain::Open(domain)) {}

    std::shared_ptr<Interop::Domain> _core;
    MonoImage* _assembly = nullptr;
};

} // namespace Zeph
