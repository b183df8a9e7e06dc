#pragma once

#include "engine/object/Component.h"

namespace Zeph {

/// A marker that scenes name; it does nothing.
class AssetsManager : public Engine::Component {};

} // namespace Zeph
