/*
 * Turns parsed shader text into device programs, one for each pair of pass and keyword mask. The
 * constructor compiles the passes without keywords, so faulty text throws there; other variants
 * wait until Prepare first asks for them. Find puts the built-in shaders together from a settings
 * text and a body, which then go through the same parser.
 */
#include "engine/render/material/Shader.h"

#include "base/Error.h"
#include "base/StringMap.h"
#include "engine/host/Log.h"
#include "engine/render/device/Device.h"

namespace Zeph::Engine {
namespace {

constexpr const char* Blended = R"(
#pragma queue 3000
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma depth_write off
#pragma cull off
)";

constexpr const char* Flat = R"(
#pragma depth_test off
#pragma cull off
)";

constexpr const char* Tinted = R"(
#pragma property texture _MainTex
#pragma property color _Color 1 1 1 1
#pragma fragment
void main() { Output = texture(_MainTex, Uv0) * Color * _Color; }
)";

/// Leaves transparent pixels out, so that a mask marks only its shape in the stencil buffer.
constexpr const char* TintedCutOut = R"(
#pragma property texture _MainTex
#pragma property color _Color 1 1 1 1
#pragma fragment
void main()
{
    Output = texture(_MainTex, Uv0) * Color * _Color;
    if (Output.a < 0.002)
        discard;
}
)";

const char* BuiltInSettings(const String& name)
{
    if (name == "UI/Default" || name == "Sprites/Default")
        return Blended;
    if (name == "Hidden/Copy")
        return Flat;
    // Null means that the name is not built in; Find then returns none before it touches its
    // table.
    return name == "Unlit/Texture" ? "" : nullptr;
}

} // namespace

Shader::Shader(std::string_view text) : _source(ShaderSource::Parse(text))
{
    for (int pass = 0; pass < PassCount(); ++pass)
        _variants[{pass, 0}].Program.Reset(Compile(pass, 0));
}

Ref<Shader> Shader::Find(const String& name)
{
    static StringMap<Ref<Shader>> shaders;
    const char* settings = BuiltInSettings(name);
    if (!settings)
        return nullptr;
    // The static table keeps the built-in shaders alive. An entry whose construction threw stays
    // null, so the next call tries again.
    Ref<Shader>& shader = shaders[name];
    // The texts joined to the name begin with a line break, which ends the name's line.
    if (!shader)
        shader =
            New<Shader>("#pragma name " + name.ToUtf8() + settings + (name == "UI/Default" ? TintedCutOut : Tinted));
    return shader;
}

const ShaderSource::Property* Shader::FindProperty(PropertyId id) const
{
    for (const ShaderSource::Property& property : _source.Properties) {
        if (property.Id == id)
            return &property;
    }
    return nullptr;
}

DeviceId Shader::Prepare(int pass, uint32_t keywords)
{
    // Looking the pair up adds an empty variant. Failed stops a broken one from being compiled and
    // logged again at the next call.
    Variant& variant = _variants[{pass, keywords}];
    if (!variant.Program && !variant.Failed) {
        try {
            variant.Program.Reset(Compile(pass, keywords));
        } catch (const FormatError& error) {
            variant.Failed = true;
            Log::Error("The shader '" + Name() + "' does not compile: " + error.Message());
        }
    }
    return variant.Failed ? 0 : variant.Program.Id();
}

DeviceId Shader::Compile(int pass, uint32_t keywords) const
{
    return Device::Current().CreateProgram(_source.VertexStage(keywords),
        _source.FragmentStage(static_cast<size_t>(pass), keywords), _source.UniformNames());
}

} // namespace Zeph::Engine
