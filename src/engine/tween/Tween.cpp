/*
 * Keeps the list of playing tweens and advances it once per frame. `AdvanceAll` adds up the time
 * of each tween that is not nested and hands it to `AdvanceTo`, which starts, applies and
 * completes it; a sequence calls the same method for its steps. Whatever the outcome, a tween
 * finishes through `End`, and the list drops it after the pass.
 */
#include "engine/tween/Tween.h"

#include "engine/host/Frame.h"
#include "engine/host/Log.h"
#include "engine/host/Time.h"

#include <algorithm>

namespace Zeph::Engine {
namespace {

std::vector<std::shared_ptr<Tween>>& PlayList()
{
    // Never freed, so no tween is destroyed by static destruction when the process exits.
    static auto& tweens = *new std::vector<std::shared_ptr<Tween>>();
    return tweens;
}

} // namespace

std::shared_ptr<Tween> Tween::SetTarget(const Ref<Object>& target)
{
    _hasTarget = static_cast<bool>(target);
    return With(_target, target);
}

void Tween::Kill(bool complete)
{
    // `End` or a callback may drop the last other reference.
    const std::shared_ptr<Tween> keepAlive = shared_from_this();
    if (complete)
        AdvanceTo(_duration);
    End();
}

void Tween::Play(std::shared_ptr<Tween> tween)
{
    [[maybe_unused]] static const bool attached = (Frame::Add(FramePhase::Animation, AdvanceAll), true);
    PlayList().push_back(std::move(tween));
}

const std::vector<std::shared_ptr<Tween>>& Tween::Playing()
{
    return PlayList();
}

void Tween::AdvanceAll()
{
    auto& tweens = PlayList();
    // The count is taken first: tweens that callbacks start wait for the next pass.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        Tween& tween = *tweens[i];
        if (tween._nested)
            continue;
        tween._elapsed += Time::DeltaTime();
        try {
            tween.AdvanceTo(static_cast<float>(tween._elapsed));
        } catch (const std::exception& exception) {
            tween.End();
            Log::Exception(exception);
        }
    }
    // Removing only after the loop keeps its indices valid. Nested tweens go too, since their
    // sequence holds them.
    std::erase_if(tweens, [](const auto& tween) { return tween->_nested || !tween->_active; });
}

// Each function that this calls may kill the tween or destroy its target.
void Tween::AdvanceTo(float time)
{
    const auto alive = [this] {
        if (_hasTarget && !_target)
            End();
        return _active;
    };
    if (!alive())
        return;
    // Set before the callback runs, so that a `Kill(true)` inside it does not start the tween
    // again.
    if (!std::exchange(_started, true)) {
        if (_onStart)
            _onStart();
        if (alive())
            Begin();
    }
    if (alive())
        Apply(std::min(time, _duration));
    if (!_active || time < _duration)
        return;
    // Copied because `End` clears it. The callback thus sees a tween that is no longer active.
    const TweenCallback onComplete = _onComplete;
    End();
    if (onComplete)
        onComplete();
}

void Tween::End()
{
    _active = false;
    _onStart = nullptr;
    _onComplete = nullptr;
    Release();
}

} // namespace Zeph::Engine
