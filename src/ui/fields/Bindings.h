/*
 * Declares the registration of the input-field components, with Registry merely forward-declared.
 */
#pragma once

namespace Zeph::Engine {
class Registry;
}

namespace Zeph {

void RegisterFieldBindings(Engine::Registry& registry);

} // namespace Zeph
