#pragma once

namespace Zeph {

class DomainTables;

namespace Engine {
class Registry;
}

void RegisterJsonBindings(Engine::Registry& registry);

/// The four forms of the generic read, which an interpreter domain has even without the call interface.
void RegisterJsonRedirections(DomainTables& tables);

} // namespace Zeph
