#pragma once

namespace Zeph::Engine {

class Registry;

/// Also adds the importers of clips (.anim) and controllers (.controller), which are files of saved fields.
void RegisterAnimationBindings(Registry& registry);

} // namespace Zeph::Engine
