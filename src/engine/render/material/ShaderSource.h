#pragma once

#include "engine/render/material/MaterialPropertyBlock.h"

#include <string>

namespace Zeph::Engine {

/// A shader file taken apart. The file is GLSL ES 3.0 without a version line, in which these lines are the engine's:
///
///     #pragma name Sprite/SpriteGray
///     #pragma property float|color|vector|texture NAME [numbers]    declares the uniform and its default
///     #pragma keyword NAME                                          defined while a material enables it
///     #pragma queue 3000                                            2000 when left out
///     #pragma blend SrcAlpha OneMinusSrcAlpha                       One Zero when left out
///     #pragma depth_test|depth_write|cull on|off                    on when left out
///     #pragma vertex                                                begins the vertex stage; optional
///     #pragma fragment                                              begins the next pass's fragment stage
///
/// Code before the first stage is shared by all stages. The properties "_SrcBlend", "_DstBlend" and "_ZWrite", where
/// declared, stand in for `blend` and `depth_write`. Every stage sees ObjectToWorld, WorldToClip, Time (x: seconds) and
/// the varyings Color, Uv0 to Uv3 and WorldPosition; a texture NAME comes with NAME_TexelSize (1 / width, 1 / height,
/// width, height). A vertex stage reads InPosition, InColor and InUv0 to InUv3, and may start from `PassVertex()`.
/// A fragment stage writes Output.
struct ShaderSource {
    struct Property {
        std::string Name;
        PropertyId Id;
        bool IsTexture = false;
        Vector4 Default{0.0f};
    };

    /// Throws a format error that names the line.
    static ShaderSource Parse(std::string_view text);

    /// The complete text of a stage; bit i of `keywords` enables keyword i.
    std::string VertexStage(uint32_t keywords) const;
    std::string FragmentStage(size_t pass, uint32_t keywords) const;

    /// The names of the uniforms to fill for a draw: Time, then each property, a texture followed by its texel size.
    std::vector<std::string> UniformNames() const;

    String Name;
    std::vector<Property> Properties;
    std::vector<String> Keywords;
    int Queue = RenderQueues::Geometry;
    RenderState State;
    std::string SharedCode;
    std::string VertexCode;
    std::vector<std::string> FragmentCode;
};

} // namespace Zeph::Engine
