#pragma once

#include "base/String.h"

#include <memory>

/// Hands out empty texts to append to, which keep their storage from earlier uses. Main thread only.
namespace Zeph::StringBuilderPool {

std::shared_ptr<String> Get();
void Release(std::shared_ptr<String> toRelease);

} // namespace Zeph::StringBuilderPool
