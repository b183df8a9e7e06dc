/*
 * Scales a draw from [0, 1) by one shared generator, seeded on the first call.
 */
#include "engine/math/Random.h"

#include <random>

namespace Zeph::Engine::Random {

float Range(float min, float max)
{
    static std::minstd_rand generator(std::random_device{}());
    return min + (max - min) * std::uniform_real_distribution<float>()(generator);
}

} // namespace Zeph::Engine::Random
