/*
 * Declares the call that adds the text types to a Registry.
 */
#pragma once

namespace Zeph::Engine {

class Registry;

void RegisterTextBindings(Registry& registry);

} // namespace Zeph::Engine
