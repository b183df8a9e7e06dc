#pragma once

#include "Content.h"

namespace Zeph::Pack {

/// Writes the read-only directory for the content: bundles, manifest, plain files, settings and "_files.txt". The same
/// content always gives the same bytes. Nothing is written when the content is at fault, and files that an earlier run
/// listed and this one does not are deleted.
void WriteReadOnlyDirectory(const Content& content, const String& directory);

} // namespace Zeph::Pack
