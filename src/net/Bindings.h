/*
 * Declares a single function over a forward-declared Registry, so includers do not pull in the
 * engine's header.
 */
#pragma once

namespace Zeph::Engine {
class Registry;
}

namespace Zeph {

void RegisterNetBindings(Engine::Registry& registry);

} // namespace Zeph
