#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/object/Component.h"

namespace Zeph::Engine {

struct AnimatorStateInfo {
    int ShortNameHash = 0;
    /// In plays of the clip: 2.5 is half-way through the third.
    float NormalizedTime = 0;
    /// In seconds.
    float Length = 0;
};

/// Plays the states of a controller on its object, in scaled time. It has the one layer 0. After it was disabled it
/// goes back to the first state, unless `Play` is called before its next frame.
class Animator final : public Component {
public:
    static int StringToHash(const String& name);

    /// Throws an argument error for a state or layer that does not exist.
    void Play(const String& stateName, int layer = 0, float normalizedTime = 0);
    void Play(int stateNameHash, int layer = 0, float normalizedTime = 0);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    /// 1 when the current state has a clip, else 0.
    int GetCurrentAnimatorClipInfoCount(int layer) const;

    Ref<AnimatorController> Controller;
    float Speed = 1;

protected:
    void OnDisable() override { _rewind = true; }
    void Update() override;

private:
    const AnimatorController::State* CurrentState(int layer) const;
    bool Enter(int stateNameHash, float normalizedTime);

    size_t _state = 0;
    float _time = 0;
    bool _rewind = false;
};

} // namespace Zeph::Engine
