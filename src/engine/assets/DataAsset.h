#pragma once

#include "engine/assets/Asset.h"

namespace Zeph::Engine {

/// The base of assets that are nothing but saved fields. Their ".asset" file names the class and holds the fields:
/// `{"ClassName": {"Field": 1}}`.
class DataAsset : public Asset {};

} // namespace Zeph::Engine
