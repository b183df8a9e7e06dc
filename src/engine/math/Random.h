#pragma once

/// Random numbers for effects, different in every run and unfit for secrets. Main thread only.
namespace Zeph::Engine::Random {

/// Evenly spread between the two, in whichever order they are given.
float Range(float min, float max);

} // namespace Zeph::Engine::Random
