/*
 * Declares the call that makes input available to script code.
 */
#pragma once

namespace Zeph::Engine {

class Registry;

void RegisterInputBindings(Registry& registry);

} // namespace Zeph::Engine
