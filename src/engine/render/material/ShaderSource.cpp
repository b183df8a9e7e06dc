/*
 * Splits a shader file into settings, properties and stage code, and later puts complete GLSL
 * texts together on request. Parse walks the lines once with a pointer to the text being filled:
 * shared code first, then whichever stage was begun last. VertexStage and FragmentStage wrap that
 * text in a header and preludes, where the keyword mask decides the defines. Bad input throws, and
 * Parse adds the line number to errors met within a line.
 */
#include "engine/render/material/ShaderSource.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/Parse.h"

#include <algorithm>

namespace Zeph::Engine {
namespace {

using Words = std::vector<String>;

// A keyword owns one bit of a uint32_t mask, so a 33rd would have none.
constexpr size_t MostKeywords = 32;

// Header defines VARYING as out or in, so both stages declare the same varyings from this one
// text.
constexpr const char* SharedPrelude = R"(
precision highp float;
uniform mat4 ObjectToWorld;
uniform mat4 WorldToClip;
uniform vec4 Time;
VARYING vec4 Color;
VARYING vec2 Uv0, Uv1, Uv2, Uv3;
VARYING vec3 WorldPosition;
)";

// The invariant qualifier makes programs that compute the position in the same way agree exactly,
// so passes over one mesh get equal depths.
constexpr const char* VertexPrelude = R"(
layout(location = 0) in vec3 InPosition;
layout(location = 1) in vec4 InColor;
layout(location = 2) in vec2 InUv0;
layout(location = 3) in vec2 InUv1;
layout(location = 4) in vec2 InUv2;
layout(location = 5) in vec2 InUv3;
invariant gl_Position;
void PassVertex()
{
    vec4 world = ObjectToWorld * vec4(InPosition, 1.0);
    gl_Position = WorldToClip * world;
    WorldPosition = world.xyz;
    Color = InColor;
    Uv0 = InUv0;
    Uv1 = InUv1;
    Uv2 = InUv2;
    Uv3 = InUv3;
}
)";

const String& Word(const Words& words, size_t index)
{
    if (index >= words.size())
        throw FormatError("a value is missing");
    return words[index];
}

size_t Choice(const String& word, std::initializer_list<const char*> choices)
{
    const auto found = std::find_if(choices.begin(), choices.end(), [&](const char* choice) { return word == choice; });
    if (found == choices.end())
        throw FormatError("'" + word + "' is not understood");
    return static_cast<size_t>(found - choices.begin());
}

BlendFactor ToBlendFactor(const String& word)
{
    // The index becomes the enum value, so this order must match BlendFactor: SrcAlpha gives 5 and
    // OneMinusSrcAlpha 10.
    return static_cast<BlendFactor>(Choice(word,
        {"Zero", "One", "DstColor", "SrcColor", "OneMinusDstColor", "SrcAlpha", "OneMinusSrcColor", "DstAlpha",
            "OneMinusDstAlpha", "SrcAlphaSaturate", "OneMinusSrcAlpha"}));
}

bool IsOn(const String& word)
{
    return Choice(word, {"off", "on"}) == 1;
}

/// Returns the declaration of the property's uniforms.
std::string AddProperty(ShaderSource& source, const Words& words)
{
    const String& type = Word(words, 2);
    // Called only to throw on an unknown type; the index is not needed.
    Choice(type, {"float", "color", "vector", "texture"});
    // Braces evaluate from left to right, so Word has checked index 3 before words[3] is read.
    ShaderSource::Property property{Word(words, 3).ToUtf8(), PropertyToId(words[3]), type == "texture"};
    // At most four numbers count, and those left out stay 0: "1 0.5" gives (1, 0.5, 0, 0).
    for (size_t i = 4; i < std::min<size_t>(words.size(), 8); ++i)
        property.Default[static_cast<int>(i - 4)] = ParseFloat(words[i]);
    source.Properties.push_back(property);

    if (property.IsTexture)
        return "uniform sampler2D " + property.Name + "; uniform vec4 " + property.Name + "_TexelSize;";
    return (type == "float" ? "uniform float " : "uniform vec4 ") + property.Name + ";";
}

/// Returns false for a pragma that is not a setting.
bool ApplySetting(ShaderSource& source, const Words& words)
{
    const String& setting = words[1];
    if (setting == "name") {
        source.Name = Word(words, 2);
    } else if (setting == "keyword") {
        if (source.Keywords.size() == MostKeywords)
            throw FormatError("there are too many keywords");
        source.Keywords.push_back(Word(words, 2));
    } else if (setting == "queue") {
        source.Queue = ParseInt(Word(words, 2));
    } else if (setting == "blend") {
        source.State.Source = ToBlendFactor(Word(words, 2));
        source.State.Destination = ToBlendFactor(Word(words, 3));
    } else if (setting == "depth_test") {
        source.State.DepthTest = IsOn(Word(words, 2));
    } else if (setting == "depth_write") {
        source.State.DepthWrite = IsOn(Word(words, 2));
    } else if (setting == "cull") {
        source.State.CullBackFaces = IsOn(Word(words, 2));
    } else {
        return false;
    }
    return true;
}

std::string Header(const ShaderSource& source, const char* varying, uint32_t keywords)
{
    // GLSL wants the version on the first line, so nothing may come before it.
    std::string text = std::string("#version 300 es\n#define VARYING ") + varying + "\n";
    for (size_t i = 0; i < source.Keywords.size(); ++i) {
        // A mask of 5 defines keywords 0 and 2.
        if (keywords >> i & 1)
            text += "#define " + source.Keywords[i].ToUtf8() + "\n";
    }
    return text + SharedPrelude;
}

} // namespace

ShaderSource ShaderSource::Parse(std::string_view text)
{
    ShaderSource source;
    // Each stage tells the compiler where it starts, so that its messages give the file's own line numbers.
    std::string* code = &(source.SharedCode = "#line 1\n");
    int number = 0;
    for (const String& line : String(text).Split(u'\n')) {
        ++number;
        const Words words = line.SplitAny(u" \t\r", SplitOptions::RemoveEmptyEntries);
        try {
            // A setting or property leaves one line in the text, blank or a declaration, so later
            // line numbers stay right. A property is declared only in the text being filled, so
            // one meant for all stages must come before the first stage.
            if (words.size() < 2 || words[0] != "#pragma") {
                *code += line.ToUtf8();
            } else if (words[1] == "vertex" || words[1] == "fragment") {
                code = words[1] == "vertex" ? &source.VertexCode : &source.FragmentCode.emplace_back();
                *code = "#line " + std::to_string(number + 1);
            } else if (words[1] == "property") {
                *code += AddProperty(source, words);
            } else if (!ApplySetting(source, words)) {
                throw FormatError("'" + words[1] + "' is not understood");
            }
        } catch (const Error& error) {
            throw FormatError(Format("Line {0}: {1}", number, error.Message()));
        }
        *code += '\n';
    }
    if (source.FragmentCode.empty())
        throw FormatError("A shader needs a '#pragma fragment' line.");
    return source;
}

std::string ShaderSource::VertexStage(uint32_t keywords) const
{
    // Shared code follows the preludes because it may use their uniforms and varyings.
    return Header(*this, "out", keywords) + VertexPrelude + SharedCode +
        (VertexCode.empty() ? "void main() { PassVertex(); }\n" : VertexCode);
}

std::string ShaderSource::FragmentStage(size_t pass, uint32_t keywords) const
{
    return Header(*this, "in", keywords) + "out vec4 Output;\n" + SharedCode + FragmentCode[pass];
}

std::vector<std::string> ShaderSource::UniformNames() const
{
    // A texture _MainTex and a color _Color give Time, _MainTex, _MainTex_TexelSize, _Color.
    std::vector<std::string> names{"Time"};
    for (const Property& property : Properties) {
        names.push_back(property.Name);
        if (property.IsTexture)
            names.push_back(property.Name + "_TexelSize");
    }
    return names;
}

} // namespace Zeph::Engine
