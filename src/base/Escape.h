#pragma once

#include "base/String.h"

namespace Zeph {

/// The text with each control character, line feeds and tabs aside, written as "\xHH", so that a log shows what a
/// server, a file or a script supplied instead of passing it to the terminal or the file. Any thread.
String EscapeControls(StringView text);

} // namespace Zeph
