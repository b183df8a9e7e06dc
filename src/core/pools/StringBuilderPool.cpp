/*
 * Both functions forward to one shared pool, built on first use, whose second callback empties a
 * text while the first is left null.
 */
#include "core/pools/StringBuilderPool.h"

#include "core/pools/ObjectPool.h"

namespace Zeph::StringBuilderPool {
namespace {

ObjectPool<String>& Builders()
{
    static ObjectPool<String> builders(nullptr, [](String& builder) { builder.Clear(); });
    return builders;
}

} // namespace

std::shared_ptr<String> Get()
{
    return Builders().Get();
}

void Release(std::shared_ptr<String> toRelease)
{
    Builders().Release(std::move(toRelease));
}

} // namespace Zeph::StringBuilderPool
