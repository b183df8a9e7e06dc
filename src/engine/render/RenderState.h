#pragma once

#include <cstdint>

namespace Zeph::Engine {

/// Materials store these numbers in "_SrcBlend" and "_DstBlend".
enum class BlendFactor {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha,
};

enum class CompareFunction : uint8_t { Always, Equal, NotEqual };

enum class StencilOp : uint8_t { Keep, Zero, Replace };

/// How a material reads and writes the stencil buffer. The default leaves the buffer out of it.
struct StencilState {
    uint8_t Reference = 0;
    CompareFunction Compare = CompareFunction::Always;
    /// What happens to the buffer where the comparison holds and the shader does not discard.
    StencilOp Pass = StencilOp::Keep;
    uint8_t ReadMask = 255;
    uint8_t WriteMask = 255;
    /// False for a shape that only marks the buffer and is not seen.
    bool WriteColor = true;

    bool operator==(const StencilState&) const = default;
};

/// The fixed-function state of one draw. Front faces wind clockwise.
struct RenderState {
    BlendFactor Source = BlendFactor::One;
    BlendFactor Destination = BlendFactor::Zero;
    bool DepthTest = true;
    bool DepthWrite = true;
    bool CullBackFaces = true;
    StencilState Stencil;

    bool operator==(const RenderState&) const = default;
};

/// Lower queues are drawn first. From the first queue above `LastOpaque` on, sorting order and distance count.
namespace RenderQueues {
constexpr int FromShader = -1;
constexpr int Geometry = 2000;
constexpr int AlphaTest = 2450;
constexpr int LastOpaque = 2500;
constexpr int Transparent = 3000;
} // namespace RenderQueues

} // namespace Zeph::Engine
