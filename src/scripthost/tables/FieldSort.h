#pragma once

#include "base/Any.h"

namespace Zeph {

/// Sorts a script's list of objects by their int fields `names`, each descending if its flag says so, without running
/// any script code. Equal objects keep their order. Fields are looked up on the first object, and only if there are at
/// least two; a missing one throws, and so does an object that lacks them. Main thread.
void SortByFields(const Any& list, const std::vector<String>& names, const std::vector<bool>& descending);

} // namespace Zeph
