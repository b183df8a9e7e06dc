/*
 * Counts frames and sums their unscaled time until UpdateInterval is reached, then shows the
 * average and starts over.
 */
#include "core/diagnostics/FpsCounter.h"

#include "base/Format.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/host/Time.h"

namespace Zeph {

void FpsCounter::SwitchFpsShown()
{
    GetSceneObject()->SetActive(!GetSceneObject()->ActiveSelf());
}

void FpsCounter::Start()
{
    _text = GetSceneObject()->GetComponentInChildren<Engine::Text>();
}

void FpsCounter::Update()
{
    ++_frames;
    _time += Engine::Time::UnscaledDeltaTime();
    if (_time < UpdateInterval)
        return;
    // Divides by the time really summed, as the last frame can overshoot the interval: 16 frames
    // in 0.512 seconds give 31.25.
    const float fps = static_cast<float>(_frames) / _time;
    _frames = 0;
    _time = 0;
    _text->SetText(ToString(fps, "f2"));
}

} // namespace Zeph
