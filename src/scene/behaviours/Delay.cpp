#include "scene/behaviours/Delay.h"

#include "engine/host/Time.h"
#include "engine/object/Transform.h"
#include "scene/SceneData.h"

namespace Zeph {

void Delay::Start()
{
    if (GetTransform()->ChildCount() == 0)
        RejectSceneData(*this, "the object has no child");
    _child = GetTransform()->GetChild(0)->GetSceneObject();
    _child->SetActive(false);
}

void Delay::Update()
{
    if (_child && delayTime <= _elapsed)
        std::exchange(_child, nullptr)->SetActive(true);
    _elapsed += Engine::Time::DeltaTime();
}

} // namespace Zeph
