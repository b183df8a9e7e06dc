#pragma once

#include "engine/animation/Animator.h"

namespace Zeph {

/// Makes the animator on its object go on from where it was when the object was hidden.
class _AnimatorContinueOnEnable final : public Engine::Component {
protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool HasClip() const { return _animator && _animator->GetCurrentAnimatorClipInfoCount(0) > 0; }

    Engine::Ref<Engine::Animator> _animator;
    float _normalizedTime = 0;
};

} // namespace Zeph
