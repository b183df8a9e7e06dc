/*
 * Hands the registration function of each engine area to one registry through Include. An area can
 * name what it builds on in the same way, as RegisterAnimationBindings does with
 * RegisterAssetBindings, so a function may reach Include more than once.
 */
#include "engine/Bindings.h"

#include "engine/animation/Bindings.h"
#include "engine/assets/Bindings.h"
#include "engine/audio/Bindings.h"
#include "engine/canvas/Bindings.h"
#include "engine/particles/Bindings.h"
#include "engine/picking/Bindings.h"
#include "engine/reflect/Registry.h"
#include "engine/text/Bindings.h"
#include "engine/tween/Bindings.h"
#include "engine/web/Bindings.h"

namespace Zeph::Engine {

void RegisterEngineBindings(Registry& registry)
{
    registry.Include(RegisterAssetBindings);
    registry.Include(RegisterAnimationBindings);
    registry.Include(RegisterAudioBindings);
    registry.Include(RegisterCanvasBindings);
    registry.Include(RegisterParticleBindings);
    registry.Include(RegisterPickingBindings);
    registry.Include(RegisterTextBindings);
    registry.Include(RegisterTweenBindings);
    registry.Include(RegisterWebBindings);
}

} // namespace Zeph::Engine
