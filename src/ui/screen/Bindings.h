/*
 * Declares the screen bindings' registration, with the registry only forward-declared.
 */
#pragma once

namespace Zeph::Engine {
class Registry;
}

namespace Zeph {

void RegisterScreenBindings(Engine::Registry& registry);

} // namespace Zeph
