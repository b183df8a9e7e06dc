#pragma once

namespace Zeph {

namespace Engine {
class Registry;
}

/// Registers every folder's bindings. A program that runs scripts calls this first of all: Zeph.Api.dll is generated
/// from exactly these classes, in this order.
void RegisterAllBindings(Engine::Registry& registry);

} // namespace Zeph
