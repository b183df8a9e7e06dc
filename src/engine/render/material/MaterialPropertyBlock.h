#pragma once

#include "engine/render/texture/Texture.h"

#include <vector>

namespace Zeph::Engine {

/// Stands for a property name, so that drawing compares numbers. Main thread only.
enum class PropertyId : int;
PropertyId PropertyToId(StringArg name);

/// Values for a shader's properties. On a renderer they override its materials' own without copying those.
/// A property that is not set reads as zero or none.
class MaterialPropertyBlock {
public:
    struct Value {
        PropertyId Id;
        /// A float is held in x.
        Vector4 Numbers{0.0f};
        Ref<Engine::Texture> Texture;
    };

    void SetFloat(const String& name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(const String& name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    void SetVector(const String& name, Vector4 value) { Entry(PropertyToId(name)).Numbers = value; }
    void SetTexture(const String& name, const Ref<Texture>& value) { Entry(PropertyToId(name)).Texture = value; }

    float GetFloat(const String& name) const { return GetVector(name).x; }
    Color GetColor(const String& name) const;
    Vector4 GetVector(const String& name) const;
    Ref<Texture> GetTexture(const String& name) const;

    void Clear() { _values.clear(); }

    /// Null when the property is not set.
    const Value* Find(PropertyId id) const;

    /// The property's value, added when it is not set.
    Value& Entry(PropertyId id);

private:
    std::vector<Value> _values;
};

} // namespace Zeph::Engine
