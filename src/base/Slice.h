#pragma once

#include "base/Error.h"

#include <cstdint>
#include <span>

namespace Zeph {

/// `count` items from `offset`. Throws an index error unless all of them lie inside `items`.
template <class T>
std::span<T> Slice(std::span<T> items, int64_t offset, int64_t count)
{
    if (offset < 0 || count < 0 || count > std::ssize(items) - offset)
        throw IndexError("Index was outside the bounds of the array.");
    return items.subspan(static_cast<size_t>(offset), static_cast<size_t>(count));
}

} // namespace Zeph
