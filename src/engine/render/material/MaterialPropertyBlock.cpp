/*
 * Looks shader properties up by name or by id. Names become small numbers through one table shared
 * by all blocks, and a block finds a number by linear search, so reads and writes of one name meet
 * in the same entry.
 */
#include "engine/render/material/MaterialPropertyBlock.h"

#include "base/StringMap.h"

namespace Zeph::Engine {

PropertyId PropertyToId(StringArg name)
{
    static StringMap<PropertyId> ids;
    if (const auto found = ids.find(name.View()); found != ids.end())
        return found->second;
    // The size is taken before the insertion, so the first name gets 0 and the second 1.
    return ids.emplace(name.View(), static_cast<PropertyId>(ids.size())).first->second;
}

Color MaterialPropertyBlock::GetColor(const String& name) const
{
    const Vector4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

Vector4 MaterialPropertyBlock::GetVector(const String& name) const
{
    const Value* value = Find(PropertyToId(name));
    return value ? value->Numbers : Vector4(0.0f);
}

Ref<Texture> MaterialPropertyBlock::GetTexture(const String& name) const
{
    const Value* value = Find(PropertyToId(name));
    return value ? value->Texture : nullptr;
}

const MaterialPropertyBlock::Value* MaterialPropertyBlock::Find(PropertyId id) const
{
    for (const Value& value : _values) {
        if (value.Id == id)
            return &value;
    }
    return nullptr;
}

MaterialPropertyBlock::Value& MaterialPropertyBlock::Entry(PropertyId id)
{
    if (const Value* value = Find(id))
        return const_cast<Value&>(*value);
    // The reference holds only until another entry is added, since the vector may then move.
    return _values.emplace_back(Value{id});
}

} // namespace Zeph::Engine
