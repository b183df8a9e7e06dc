/*
 * Lets touches pass through an image yet still reacts to them. An ordinary raycast that hits is
 * noted in a flag and answered with a miss. Update consumes the flag and, when the first touch has
 * just begun, raycasts again in testing mode, where the image does answer, to learn whether it
 * comes first; if so, the callbacks run.
 */
#include "ui/pointer/PassEvent.h"

#include "engine/input/events/Raycaster.h"

#include <algorithm>

namespace Zeph {

using namespace Engine;

void PassEvent::SetListener(int insID, const Action<>& callback, int executeNum, bool isClearAll)
{
    if (isClearAll)
        ClearListener(insID);
    _callbacks[insID].push_back(std::make_shared<CallbackInfo>(CallbackInfo{executeNum, callback}));
}

void PassEvent::ClearListener(int insID)
{
    if (Callbacks* callbacks = _callbacks.TryGet(insID))
        callbacks->clear();
}

bool PassEvent::Raycast(Vector2 screenPoint, const Ref<Camera>& camera)
{
    const bool hit = Image::Raycast(screenPoint, camera);
    // The test raycast must not set the flag, or it would still be set at the next Update.
    _isRaycasted |= hit && !_isRaycastTesting;
    return hit && _isRaycastTesting;
}

void PassEvent::Update()
{
    if (!std::exchange(_isRaycasted, false) || Input::TouchCount() == 0)
        return;
    const Touch touch = Input::GetTouch(0);
    if (touch.Phase == TouchPhase::Began && IsTopMostAt(touch.Position))
        RunCallbacks();
}

void PassEvent::CallbackInfo::Execute()
{
    if (ReadyToRemove())
        return;
    // Counted before the call, so a callback given 1 is already spent while it runs.
    if (!IsInfiniteLoop())
        --ExecuteNum;
    if (Callback)
        Callback();
}

bool PassEvent::IsTopMostAt(Vector2 screenPoint)
{
    std::vector<RaycastResult> hits;
    _isRaycastTesting = true;
    Raycaster::RaycastAll(screenPoint, hits);
    _isRaycastTesting = false;
    return !hits.empty() && hits.front().Target == GetSceneObject();
}

void PassEvent::RunCallbacks()
{
    // From a snapshot, since a callback may add and clear listeners.
    std::vector<std::pair<int, std::shared_ptr<CallbackInfo>>> due;
    for (const auto& [id, callbacks] : _callbacks) {
        for (const auto& entry : callbacks)
            due.emplace_back(id, entry);
    }
    // Id 7 with a and b, then id 9 with c, run as c, b, a.
    std::reverse(due.begin(), due.end());
    for (const auto& [id, entry] : due) {
        Callbacks& callbacks = _callbacks[id];
        // Entries are compared by pointer: one that an earlier callback cleared is skipped, even
        // if the same callback was added anew.
        if (std::find(callbacks.begin(), callbacks.end(), entry) != callbacks.end())
            entry->Execute();
        if (entry->ReadyToRemove())
            std::erase(callbacks, entry);
    }
}

} // namespace Zeph
