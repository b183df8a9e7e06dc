#pragma once

#include "base/String.h"

namespace Zeph::Rtlform::ArabicFixer {

/// Joins the Arabic letters of each line and puts it into visual order; the lines keep their order. Any thread.
String Fix(const String& str, bool showTashkeel = false, bool useHinduNumbers = true);

} // namespace Zeph::Rtlform::ArabicFixer
