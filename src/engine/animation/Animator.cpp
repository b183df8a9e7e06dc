/*
 * Runs a controller's states one at a time: Update picks the current state, advances its time and
 * lets its clip pose the object. Both Play overloads and the automatic step to the next state go
 * through Enter, which sets the state index and its time together. The rewind asked for by
 * OnDisable is carried out in Update, unless Enter cancels it first.
 */
#include "engine/animation/Animator.h"

#include "base/Error.h"
#include "base/Format.h"
#include "engine/host/Time.h"

namespace Zeph::Engine {
namespace {

void CheckLayer(int layer)
{
    if (layer != 0)
        throw ArgumentOutOfRangeError(Format("An animator has no layer {0}.", layer));
}

float LengthOf(const AnimatorController::State& state)
{
    return state.Clip ? state.Clip->Length : 0;
}

} // namespace

int Animator::StringToHash(const String& name)
{
    // FNV-1a, since game code may keep hashes from run to run.
    uint32_t hash = 2166136261;
    // Mixes in a whole UTF-16 unit per step, not a byte. The unsigned product wraps around, which
    // the hash relies on.
    for (const char16_t unit : name)
        hash = (hash ^ unit) * 16777619;
    return static_cast<int>(hash);
}

void Animator::Play(const String& stateName, int layer, float normalizedTime)
{
    CheckLayer(layer);
    if (!Enter(StringToHash(stateName), normalizedTime))
        throw ArgumentError(Format("The Animator of '{0}' has no state '{1}'.", Name(), stateName));
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime)
{
    CheckLayer(layer);
    if (!Enter(stateNameHash, normalizedTime))
        throw ArgumentError(Format("The Animator of '{0}' has no state with the hash {1}.", Name(), stateNameHash));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const
{
    const AnimatorController::State* state = CurrentState(layer);
    if (!state)
        return {};
    const float length = LengthOf(*state);
    // Five seconds into a looping clip of 2 seconds gives 2.5. A state without length reports 0
    // instead of dividing by zero.
    return {StringToHash(state->Name), length > 0 ? _time / length : 0, length};
}

int Animator::GetCurrentAnimatorClipInfoCount(int layer) const
{
    const AnimatorController::State* state = CurrentState(layer);
    return state && state->Clip ? 1 : 0;
}

void Animator::Update()
{
    if (std::exchange(_rewind, false)) {
        _state = 0;
        _time = 0;
    }
    const AnimatorController::State* state = CurrentState(0);
    // The comparison is strict, so events at the very end of the clip are sent before the state
    // changes. A looping clip moves on too, after its first play. A state without a clip has
    // length 0 and is left once its time is above 0.
    if (state && !state->Next.IsEmpty() && _time > LengthOf(*state)) {
        Play(state->Next);
        state = CurrentState(0);
    }
    if (!state)
        return;
    // A negative product of the speeds holds the time still instead of running it backwards.
    const float from = std::exchange(_time, _time + Time::DeltaTime() * std::max(0.0f, Speed * state->Speed));
    if (const Ref<AnimationClip> clip = state->Clip)
        clip->Play(GetSceneObject(), from, _time, clip->Loop);
}

const AnimatorController::State* Animator::CurrentState(int layer) const
{
    CheckLayer(layer);
    // The index is checked on each use because Controller can be replaced by one with fewer
    // states.
    return Controller && _state < Controller->States.size() ? &Controller->States[_state] : nullptr;
}

bool Animator::Enter(int stateNameHash, float normalizedTime)
{
    for (size_t i = 0; Controller && i < Controller->States.size(); ++i) {
        if (StringToHash(Controller->States[i].Name) == stateNameHash) {
            _state = i;
            // A normalizedTime of 1.5 in a clip of 2 seconds starts at 3 seconds; negative values
            // start at 0.
            _time = std::max(0.0f, normalizedTime) * LengthOf(Controller->States[i]);
            _rewind = false;
            return true;
        }
    }
    return false;
}

} // namespace Zeph::Engine
