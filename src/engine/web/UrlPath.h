#pragma once

#include "base/String.h"

namespace Zeph::Engine {

/// A relative file path as it goes into a URL: every byte of its UTF-8 form outside the unreserved characters
/// (letters, digits, "-", ".", "_", "~") and "/" becomes "%XX", so that "#", "?" and "%" in a file name reach the
/// server as part of the name. Any thread.
String EscapeUrlPath(StringView path);

} // namespace Zeph::Engine
