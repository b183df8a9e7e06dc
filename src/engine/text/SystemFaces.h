#pragma once

#include "engine/text/FontFace.h"

namespace Zeph::Engine {

/// A face of the system's fonts that has `codePoint`, as a phone draws a character that the game's fonts lack; null
/// when none has it. Colour and bitmap fonts are not used. Faces are opened on first need and kept for the process.
/// Main thread only.
FontFace* SystemFaceFor(char32_t codePoint);

} // namespace Zeph::Engine
