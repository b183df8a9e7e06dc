/*
 * Declares one function and forward-declares the registry that it takes by reference.
 */
#pragma once

namespace Zeph::Engine {
class Registry;
}

namespace Zeph {

void RegisterScrollingBindings(Engine::Registry& registry);

} // namespace Zeph
