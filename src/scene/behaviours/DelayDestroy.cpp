#include "scene/behaviours/DelayDestroy.h"

#include "engine/object/Routine.h"
#include "engine/object/SceneObject.h"

namespace Zeph {

using namespace Engine;

Ref<DelayDestroy> DelayDestroy::SetDelay(float delay, const Action<>& callback)
{
    _delay = delay;
    _callback = callback;
    return Ref<DelayDestroy>(this);
}

Routine DelayDestroy::DestroyAfter(float delay, Action<> callback)
{
    co_await Seconds(delay);
    Destroy(GetSceneObject());
    if (callback)
        callback();
}

} // namespace Zeph
