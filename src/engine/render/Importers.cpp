/*
 * Turns asset files into textures, sprites, shaders, materials, meshes and render textures.
 * `AddRenderImporters` registers one function for each pair of asset type and file endings. The
 * texture and material importers handle the settings that need special treatment, erase them from
 * the JSON, and leave the rest to `ReadFields`. Malformed numbers and unknown shader properties
 * throw.
 */
#include "engine/render/Importers.h"

#include "base/Error.h"
#include "base/Json.h"
#include "base/Numeric.h"
#include "engine/assets/AssetImporters.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/render/Mesh.h"
#include "engine/render/material/Material.h"
#include "engine/render/texture/RenderTexture.h"
#include "engine/render/texture/Sprite.h"

#include <algorithm>

namespace Zeph::Engine {
namespace {

/// A number, or up to four; the parts that are left out keep those of `value`.
Vector4 ReadNumbers(const Json& json, const std::string& field, Vector4 value)
{
    if (!json.contains(field))
        return value;
    // Wraps a single number so that both forms take the same path. With a `value` of (1, 1, 1, 1),
    // both 0.5 and [0.5] give (0.5, 1, 1, 1), and an empty array changes nothing.
    const Json numbers = json[field].is_array() ? json[field] : Json::array({json[field]});
    if (numbers.size() > 4 || !std::all_of(numbers.begin(), numbers.end(), [](const Json& n) { return n.is_number(); }))
        throw FormatError(field + ": expected up to four numbers.");
    for (size_t i = 0; i < numbers.size(); ++i)
        value[static_cast<int>(i)] = numbers[i].get<float>();
    return value;
}

Ref<Object> ImportTexture(const AssetSource& source)
{
    const auto texture = New<Texture2D>(1, 1);
    Json settings = source.Meta();
    // Pixels stay readable unless the setting is exactly false; leaving it out counts as true.
    const bool isReadable = !settings.contains("Readable") || settings["Readable"] != false;
    texture->LoadImageLater(source.Data(), !isReadable);
    settings.erase("Readable");
    // The same settings also serve `ImportSprite`. These three belong to the sprite, so they must
    // not reach the texture's fields.
    for (const char* ofSprite : {"Pivot", "PixelsPerUnit", "Border"})
        settings.erase(ofSprite);
    source.ReadFields(texture, settings);
    return texture;
}

Ref<Object> ImportSprite(const AssetSource& source)
{
    const Ref<Texture2D> texture = source.As<Texture2D>();
    const Json meta = source.Meta();
    // The sprite covers the whole texture. Settings that are left out give a pivot of (0.5, 0.5),
    // 100 pixels per unit and a border of 0.
    return New<Sprite>(texture, Rect::FromMinMax({0, 0}, {texture->Width(), texture->Height()}),
        ReadNumbers(meta, "Pivot", Vector4(0.5f)), ReadNumbers(meta, "PixelsPerUnit", Vector4(100.0f)).x,
        ReadNumbers(meta, "Border", Vector4(0.0f)));
}

void ReadProperty(const AssetSource& source, const Json& properties, const std::string& name, Material& material)
{
    const ShaderSource::Property* property = material.GetShader()->FindProperty(PropertyToId(name));
    if (!property)
        throw FormatError(name + ": the shader has no such property.");
    const Json& value = properties[name];
    // The shader's declaration decides how the value is read: a string names a texture here, but a
    // color below.
    if (property->IsTexture)
        return material.SetTexture(name, source.Resolve<Texture>(value));
    if (const auto color = value.is_string() ? Color::TryParseHtml(value.get<String>()) : std::nullopt)
        return material.SetColor(name, *color);
    // A string that is no color ends up here too and throws. Parts left out come from the shader's
    // default.
    material.SetVector(name, ReadNumbers(properties, name, property->Default));
}

Ref<Object> ImportMaterial(const AssetSource& source)
{
    Json json = source.ReadJson();
    // The shader comes first because `ReadProperty` looks up each property in it. `at` throws when
    // the entry is missing, while `[]` below yields a null that the loops pass over.
    const auto material = New<Material>(source.Resolve<Shader>(json.at("Shader")));
    const Json& properties = json["Properties"];
    for (const auto& property : properties.items())
        ReadProperty(source, properties, property.key(), *material);
    for (const Json& keyword : json["Keywords"])
        material->EnableKeyword(keyword.get<String>());
    for (const char* done : {"Shader", "Properties", "Keywords"})
        json.erase(done);
    source.ReadFields(material, json);
    return material;
}

Ref<Object> ImportRenderTexture(const AssetSource& source)
{
    const Json json = source.ReadJson();
    // A missing field reads as 0, and a fraction is dropped: 256.7 becomes 256.
    const auto number = [&](const char* field) { return TruncateToInt(ReadNumbers(json, field, Vector4(0.0f)).x); };
    return New<RenderTexture>(number("Width"), number("Height"), number("DepthBits"));
}

} // namespace

void AddRenderImporters()
{
    AssetImporters::Add<Texture2D>({".png", ".jpg", ".jpeg"}, ImportTexture);
    // Shares its endings with the texture importer; the asset type tells the two apart.
    AssetImporters::Add<Sprite>({".png", ".jpg", ".jpeg"}, ImportSprite);
    AssetImporters::Add<Shader>(
        {".shader"}, [](const AssetSource& source) { return New<Shader>(source.Text().ToUtf8()); });
    AssetImporters::Add<Material>({".mat"}, ImportMaterial);
    AssetImporters::AddJson<Mesh>(".mesh");
    AssetImporters::Add<RenderTexture>({".rendertexture"}, ImportRenderTexture);
    // The shader is looked up only when the function is called. It may keep the pointer, since the
    // names are string literals.
    for (const char* name : {"UI/Default", "Sprites/Default", "Unlit/Texture"})
        BuiltInAssets::Add(name, [name] { return Shader::Find(name); });
}

} // namespace Zeph::Engine
