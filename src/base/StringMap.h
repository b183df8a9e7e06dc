#pragma once

#include "base/String.h"

#include <unordered_map>
#include <unordered_set>

namespace Zeph {

/// Hash containers whose `find` and `contains` take a view or a literal without allocating.
template <typename Value>
using StringMap = std::unordered_map<String, Value, StringHash, StringEqual>;
using StringSet = std::unordered_set<String, StringHash, StringEqual>;

} // namespace Zeph
