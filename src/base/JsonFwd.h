#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Zeph {

/// Keeps its keys in insertion order, which several formats depend on.
using Json = nlohmann::ordered_json;

} // namespace Zeph
