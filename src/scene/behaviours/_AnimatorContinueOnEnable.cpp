/*
 * Saves the normalized time of layer 0 when the object is disabled and plays the current state
 * from there when it is enabled.
 */
#include "scene/behaviours/_AnimatorContinueOnEnable.h"

#include "engine/object/SceneObject.h"
#include "scene/SceneData.h"

namespace Zeph {

void _AnimatorContinueOnEnable::Awake()
{
    _animator = GetComponent<Engine::Animator>();
    if (!_animator)
        RejectSceneData(*this, "the object has no Animator");
}

void _AnimatorContinueOnEnable::OnEnable()
{
    // The saved time is still 0 at the first enable, so the state then starts at its beginning.
    if (HasClip())
        _animator->Play(_animator->GetCurrentAnimatorStateInfo(0).ShortNameHash, 0, _normalizedTime);
}

void _AnimatorContinueOnEnable::OnDisable()
{
    if (HasClip())
        _normalizedTime = _animator->GetCurrentAnimatorStateInfo(0).NormalizedTime;
}

} // namespace Zeph
