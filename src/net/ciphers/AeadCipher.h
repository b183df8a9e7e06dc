#pragma once

#include "engine/object/Component.h"

namespace Zeph {

/// Does nothing; scenes may name it.
class AeadCipher final : public Engine::Component {};

} // namespace Zeph
