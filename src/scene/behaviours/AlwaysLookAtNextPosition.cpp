#include "scene/behaviours/AlwaysLookAtNextPosition.h"

namespace Zeph {

using namespace Engine;

void AlwaysLookAtNextPosition::Update()
{
    const Vector3 position = GetTransform()->Position();
    if (Normalized(position - _lastPosition) == Vector3(0.0f))
        return;
    GetTransform()->LookAt(position + (position - _lastPosition));
    _lastPosition = position;
}

} // namespace Zeph
