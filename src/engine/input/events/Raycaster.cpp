#include "engine/input/events/Raycaster.h"

#include <algorithm>

namespace Zeph::Engine {
namespace {

std::vector<Ref<Raycaster>> enabledRaycasters;

} // namespace

void Raycaster::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results)
{
    results.clear();
    for (size_t i = 0; i < enabledRaycasters.size(); ++i)
        enabledRaycasters[i]->Raycast(screenPoint, results);
    std::sort(results.begin(), results.end(),
        [](const RaycastResult& left, const RaycastResult& right) { return left.Rank > right.Rank; });
}

void Raycaster::OnEnable()
{
    enabledRaycasters.emplace_back(this);
}

void Raycaster::OnDisable()
{
    std::erase(enabledRaycasters, Ref<Raycaster>(this));
}

} // namespace Zeph::Engine
