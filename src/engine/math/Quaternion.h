#pragma once

#include "engine/math/Vector.h"

#include <glm/gtc/quaternion.hpp>

/// Angles are in degrees.
namespace Zeph::Engine {

/// Its constructor takes w first.
using Quaternion = glm::quat;

inline const Quaternion NoRotation = {1, 0, 0, 0};

Quaternion AngleAxis(float angle, Vector3 axis);

/// Turns about z, then about x, then about y.
Quaternion FromEuler(Vector3 angles);
/// Each angle is from 0 up to 360.
Vector3 ToEuler(Quaternion rotation);

/// Turns the forward axis to `forward`, and the up axis as near to `up` as it can.
Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});

} // namespace Zeph::Engine
