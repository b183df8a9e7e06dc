#pragma once

#include "engine/text/FontFace.h"

namespace Zeph::Engine {

/// The faces linked into the program, in fallback order: Latin, Cyrillic and Arabic, then Chinese, Japanese, Korean.
std::span<FontFace> BuiltInFaces();

} // namespace Zeph::Engine
