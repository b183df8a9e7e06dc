/*
 * Builds materials from a shader's defaults or from another material, and keeps three shared
 * built-in ones. Each built-in is made on first request and then handed to every caller, so
 * changing one shows wherever it is used. Property values live in the block that the setters write
 * to.
 */
#include "engine/render/material/Material.h"

#include "base/Error.h"

#include <algorithm>

namespace Zeph::Engine {
namespace {

Ref<Material> BuiltIn(Ref<Material>& material, const char* shader)
{
    // A kept material whose shader has become null is replaced here. If Find gives null, the
    // constructor throws.
    if (!material || !material->GetShader())
        material = New<Material>(Shader::Find(shader));
    return material;
}

} // namespace

Material::Material(const Ref<Shader>& shader) : _shader(shader)
{
    if (!shader)
        throw ArgumentNullError("A material needs a shader.");
    SetName(shader->Name());
    // Defaults are copied in as numbers, so reading a declared property needs no lookup in the
    // shader.
    for (const ShaderSource::Property& property : shader->Source().Properties)
        _properties.Entry(property.Id).Numbers = property.Default;
}

Material::Material(const Ref<Material>& original)
    : _shader(original->_shader), _properties(original->_properties), _keywords(original->_keywords),
      _renderQueue(original->_renderQueue)
{
    SetName(original->Name());
}

Ref<Material> Material::DefaultUI()
{
    static Ref<Material> material;
    return BuiltIn(material, "UI/Default");
}

Ref<Material> Material::DefaultSprite()
{
    static Ref<Material> material;
    return BuiltIn(material, "Sprites/Default");
}

Ref<Material> Material::DefaultMesh()
{
    static Ref<Material> material;
    return BuiltIn(material, "Unlit/Texture");
}

bool Material::HasProperty(const String& name) const
{
    return _shader && _shader->FindProperty(PropertyToId(name));
}

Ref<Texture> Material::MainTexture() const
{
    static const String name = "_MainTex";
    return GetTexture(name);
}

void Material::EnableKeyword(const String& keyword)
{
    // Keeps each keyword in the list once.
    if (!IsKeywordEnabled(keyword))
        _keywords.push_back(keyword);
}

bool Material::IsKeywordEnabled(const String& keyword) const
{
    return std::find(_keywords.begin(), _keywords.end(), keyword) != _keywords.end();
}

int Material::RenderQueue() const
{
    // A queue set on the material wins over the shader's.
    return _renderQueue == RenderQueues::FromShader && _shader ? _shader->Source().Queue : _renderQueue;
}

} // namespace Zeph::Engine
