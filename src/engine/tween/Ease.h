#pragma once

namespace Zeph::Engine {

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic };

/// How far a change has come, from 0 to 1, after `time` of its `duration`. One without a duration is complete.
float EvaluateEase(Ease ease, float time, float duration);

} // namespace Zeph::Engine
