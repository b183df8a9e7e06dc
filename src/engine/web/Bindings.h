#pragma once

namespace Zeph::Engine {

class Registry;

/// What script code hands to web requests.
void RegisterWebBindings(Registry& registry);

} // namespace Zeph::Engine
