#pragma once

namespace Zeph::Engine {

class Registry;

/// Also gives picking its turn in the frame, after input has been read.
void RegisterPickingBindings(Registry& registry);

} // namespace Zeph::Engine
