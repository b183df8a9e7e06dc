#pragma once

namespace Zeph {

namespace Engine {
class Registry;
}

void RegisterProtobufBindings(Engine::Registry& registry);

} // namespace Zeph
