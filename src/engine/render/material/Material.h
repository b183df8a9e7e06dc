#pragma once

#include "engine/render/material/Shader.h"

namespace Zeph::Engine {

/// A shader with values for its properties. A property that was never set has the shader's default. Main thread only.
class Material final : public Asset {
public:
    explicit Material(const Ref<Shader>& shader);

    /// A copy that changes apart from `original`.
    explicit Material(const Ref<Material>& original);

    /// What interface graphics, sprite renderers and mesh renderers draw with when they are given no material.
    static Ref<Material> DefaultUI();
    static Ref<Material> DefaultSprite();
    static Ref<Material> DefaultMesh();

    const Ref<Shader>& GetShader() const { return _shader; }

    /// Whether the shader declares the property.
    bool HasProperty(const String& name) const;

    void SetFloat(const String& name, float value) { _properties.SetFloat(name, value); }
    void SetColor(const String& name, Color value) { _properties.SetColor(name, value); }
    void SetVector(const String& name, Vector4 value) { _properties.SetVector(name, value); }
    void SetTexture(const String& name, const Ref<Texture>& value) { _properties.SetTexture(name, value); }

    float GetFloat(const String& name) const { return _properties.GetFloat(name); }
    Color GetColor(const String& name) const { return _properties.GetColor(name); }
    Vector4 GetVector(const String& name) const { return _properties.GetVector(name); }
    Ref<Texture> GetTexture(const String& name) const { return _properties.GetTexture(name); }

    /// The property "_MainTex".
    Ref<Texture> MainTexture() const;
    void SetMainTexture(const Ref<Texture>& texture) { SetTexture("_MainTex", texture); }

    /// A keyword that the shader does not declare is remembered and has no effect.
    void EnableKeyword(const String& keyword);
    void DisableKeyword(const String& keyword) { std::erase(_keywords, keyword); }
    bool IsKeywordEnabled(const String& keyword) const;

    /// The shader's own queue after `RenderQueues::FromShader` has been set.
    int RenderQueue() const;
    void SetRenderQueue(int queue) { _renderQueue = queue; }

    const MaterialPropertyBlock& Properties() const { return _properties; }

private:
    Ref<Shader> _shader;
    MaterialPropertyBlock _properties;
    std::vector<String> _keywords;
    int _renderQueue = RenderQueues::FromShader;
};

} // namespace Zeph::Engine
