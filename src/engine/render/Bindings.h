#pragma once

namespace Zeph::Engine {

class Registry;

/// Also gives drawing its turn in the frame, and adds the importers of the assets that it uses.
void RegisterRenderBindings(Registry& registry);

} // namespace Zeph::Engine
