#pragma once

#include "engine/object/Object.h"

namespace Zeph::Engine {

/// Content that is shared by whatever refers to it. Make one with `New`. Main thread only.
class Asset : public Object {};

} // namespace Zeph::Engine
