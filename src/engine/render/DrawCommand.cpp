/*
 * Turns a command into one device draw call. `Execute` picks the shader, prepares program and
 * mesh, and gathers the uniforms, some of which also change the blend and depth state copied from
 * the shader. A value is looked for in the command's property block, then in the material; failing
 * both, numbers take the shader's default and textures become plain white.
 */
#include "engine/render/DrawCommand.h"

#include "base/Numeric.h"
#include "engine/host/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/device/Device.h"
#include "engine/render/material/Material.h"
#include "engine/render/texture/Texture2D.h"

#include <algorithm>

namespace Zeph::Engine {
namespace {

using Value = MaterialPropertyBlock::Value;

const Value* FindValue(const DrawCommand& command, PropertyId id)
{
    // A value in the block hides the material's one completely: a block entry without a texture
    // makes `TextureOf` return white, not the material's texture.
    const Value* value = command.Properties ? command.Properties->Find(id) : nullptr;
    return value ? value : command.Material->Properties().Find(id);
}

Texture& TextureOf(const DrawCommand& command, PropertyId id)
{
    static const PropertyId mainTexture = PropertyToId("_MainTex");
    if (id == mainTexture && command.MainTexture)
        return *command.MainTexture;
    const Value* value = FindValue(command, id);
    if (value && value->Texture)
        return *value->Texture;
    return *Texture2D::White();
}

BlendFactor ToBlendFactor(float number)
{
    // Rounds before it clamps, so 4.6 becomes 5 (`SrcAlpha`), and 12 becomes 10, the last factor.
    return static_cast<BlendFactor>(std::clamp(RoundToInt(number), 0, static_cast<int>(BlendFactor::OneMinusSrcAlpha)));
}

void ApplyToState(PropertyId id, float number, RenderState& state)
{
    static const PropertyId source = PropertyToId("_SrcBlend");
    static const PropertyId destination = PropertyToId("_DstBlend");
    static const PropertyId depthWrite = PropertyToId("_ZWrite");
    if (id == source)
        state.Source = ToBlendFactor(number);
    else if (id == destination)
        state.Destination = ToBlendFactor(number);
    else if (id == depthWrite)
        state.DepthWrite = number != 0;
}

/// In the order of `ShaderSource::UniformNames`; the result lasts until the next call.
std::span<const UniformValue> GatherUniforms(const DrawCommand& command, const ShaderSource& source, RenderState& state)
{
    static std::vector<UniformValue> uniforms;
    // The first uniform is the time. A texture then takes two entries and a number one, so a
    // shader with one of each gets four.
    uniforms.assign(1, {{Time::Now(), 0, 0, 0}});
    for (const ShaderSource::Property& property : source.Properties) {
        if (property.IsTexture) {
            Texture& texture = TextureOf(command, property.Id);
            const Vector2 size(texture.Width(), texture.Height());
            uniforms.push_back({.Texture = texture.Prepare(), .Filter = texture.Filter, .Wrap = texture.Wrap});
            // A texture of 256 by 128 gives (1/256, 1/128, 256, 128).
            uniforms.push_back({Vector4(1.0f / size, size)});
        } else {
            const Value* value = FindValue(command, property.Id);
            uniforms.push_back({value ? value->Numbers : property.Default});
            ApplyToState(property.Id, uniforms.back().Numbers.x, state);
        }
    }
    return uniforms;
}

uint32_t EnabledKeywords(const Material& material, const ShaderSource& source)
{
    // Bit i stands for the shader's keyword i: with the first and third of three enabled, the
    // result is 1 + 4 = 5. Keywords that the shader does not list have no effect.
    uint32_t bits = 0;
    for (size_t i = 0; i < source.Keywords.size(); ++i)
        bits |= uint32_t{material.IsKeywordEnabled(source.Keywords[i])} << i;
    return bits;
}

} // namespace

void Execute(const DrawCommand& command, const Matrix4& worldToClip, int pass, Shader* replacement)
{
    const auto indexCount = static_cast<uint32_t>(command.Mesh->Indices().size());
    // Also keeps the subtraction below from wrapping around. With 36 indices and a `FirstIndex` of
    // 30, the default count is cut to 6; an empty mesh ends here.
    if (command.FirstIndex >= indexCount || (!replacement && !command.Material->GetShader()))
        return;
    Shader& shader = replacement ? *replacement : *command.Material->GetShader();
    const ShaderSource& source = shader.Source();
    DrawCall call{.Program = shader.Prepare(pass, EnabledKeywords(*command.Material, source)),
        .Mesh = command.Mesh->Prepare(),
        .FirstIndex = command.FirstIndex,
        .IndexCount = std::min(command.IndexCount, indexCount - command.FirstIndex),
        .Lines = command.Lines,
        .State = source.State,
        .ObjectToWorld = command.ObjectToWorld,
        .WorldToClip = worldToClip};
    if (!call.Program)
        return;
    call.State.Stencil = command.Stencil;
    // Changes `call.State`, so it has to run after the shader's state is copied and before the
    // draw.
    call.Uniforms = GatherUniforms(command, source, call.State);
    Device::Current().Draw(call);
    ++Device::Work().DrawCalls;
}

} // namespace Zeph::Engine
