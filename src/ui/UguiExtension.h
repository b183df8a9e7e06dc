#pragma once

// The interface library that script code sees as the extension methods of one class. Its operations on lists of any
// type are in managed/UguiExtension.cs.

#include "ui/extension/ComponentCache.h"
#include "ui/extension/Listeners.h"
#include "ui/extension/Lookup.h"
#include "ui/extension/Markup.h"
#include "ui/extension/Placement.h"
#include "ui/extension/Shortcuts.h"
