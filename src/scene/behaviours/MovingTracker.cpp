#include "scene/behaviours/MovingTracker.h"

#include "engine/host/Time.h"
#include "engine/object/Transform.h"

namespace Zeph {

void MovingTracker::OnEnable()
{
    _positions.clear();
    SetDrawn(true);
}

void MovingTracker::Update()
{
    if (Engine::Time::FrameCount() % std::max(1, SampleRate) != 0)
        return;
    if (_positions.size() >= MaxPositions)
        _positions.erase(_positions.begin());
    _positions.push_back(GetTransform()->Position());
}

void MovingTracker::OnDrawGizmos()
{
    for (size_t i = 1; i < _positions.size(); ++i)
        DrawLine(_positions[i - 1], _positions[i], {0, 1, 0, 1});
}

} // namespace Zeph
