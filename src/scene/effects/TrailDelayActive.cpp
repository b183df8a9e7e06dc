/*
 * Finds the trail once and clears its points at each enable, so that no streak reaches over from
 * where the object was hidden.
 */
#include "scene/effects/TrailDelayActive.h"

#include "engine/object/SceneObject.h"
#include "scene/SceneData.h"

namespace Zeph {

void TrailDelayActive::Awake()
{
    _trail = GetSceneObject()->GetComponentInChildren<Engine::TrailRenderer>();
}

void TrailDelayActive::OnEnable()
{
    if (!_trail)
        RejectSceneData(*this, "there is no TrailRenderer on or below the object");
    _trail->Clear();
}

} // namespace Zeph
