#pragma once

namespace Zeph::Engine {
class Registry;
}

namespace Zeph {

void RegisterPlatformBindings(Engine::Registry& registry);

} // namespace Zeph
