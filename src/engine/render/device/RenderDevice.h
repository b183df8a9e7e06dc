#pragma once

#include "engine/math/Matrix4.h"
#include "engine/render/RenderState.h"
#include "engine/render/Vertex.h"
#include "engine/render/texture/TextureFormat.h"

#include <optional>
#include <span>
#include <string>

namespace Zeph::Engine {

/// Names a texture, mesh or program of one device. No resource has the id 0.
using DeviceId = uint32_t;

/// An area of a texture, from its bottom-left corner.
struct PixelArea {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

struct TextureDescription {
    int Width = 0;
    int Height = 0;
    TextureFormat Format = TextureFormat::RGBA32;
    bool IsTarget = false;
    /// Whether a target has a depth and stencil buffer.
    bool HasDepth = false;
};

/// The value of one uniform: a texture when `Texture` is set, else as many numbers as the uniform takes.
struct UniformValue {
    Vector4 Numbers{0.0f};
    DeviceId Texture = 0;
    FilterMode Filter = FilterMode::Bilinear;
    TextureWrapMode Wrap = TextureWrapMode::Clamp;
};

struct DrawCall {
    DeviceId Program = 0;
    DeviceId Mesh = 0;
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
    /// Pairs of indices make lines instead of triples making triangles.
    bool Lines = false;
    RenderState State;
    Matrix4 ObjectToWorld{1.0f};
    Matrix4 WorldToClip{1.0f};
    /// In the order of the names that the program was created with.
    std::span<const UniformValue> Uniforms;
};

/// All that the engine asks of a graphics API. Callers pass valid ids and ranges. Main thread only.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    /// Makes a texture. A target starts transparent black; any other texture is undefined until uploaded.
    virtual DeviceId CreateTexture(const TextureDescription& description) = 0;

    /// Replaces whole rows, bottom row first, with one byte a pixel for `Alpha8` and else four.
    virtual void UploadTexture(DeviceId texture, int firstRow, int rowCount, const uint8_t* pixels) = 0;

    /// Makes an empty mesh.
    virtual DeviceId CreateMesh() = 0;

    /// Replaces a mesh's contents.
    virtual void UploadMesh(DeviceId mesh, std::span<const Vertex> vertices, std::span<const uint32_t> indices) = 0;

    /// Compiles two GLSL ES stages, or throws a format error that holds the compiler's message.
    virtual DeviceId CreateProgram(
        const std::string& vertex, const std::string& fragment, std::span<const std::string> uniforms) = 0;

    /// Frees a resource of any kind.
    virtual void Release(DeviceId resource) = 0;

    /// Directs the following clears and draws at an area of a target.
    virtual void SetTarget(DeviceId target, const PixelArea& area) = 0;

    /// Clears the current area's depth and stencil, and its colour when one is given.
    virtual void Clear(const std::optional<Color>& color) = 0;

    /// Draws into the current area.
    virtual void Draw(const DrawCall& call) = 0;

    /// Copies colours between two targets, or to the window when `to` is 0. Leaves the current target undefined.
    virtual void Copy(DeviceId from, const PixelArea& fromArea, DeviceId to, const PixelArea& toArea) = 0;

    /// Waits until everything asked for so far has been drawn.
    virtual void Finish() = 0;

    /// Reads all of a target, bottom row first. Leaves the current target undefined.
    virtual void ReadPixels(DeviceId target, std::span<Color32> pixels) = 0;
};

} // namespace Zeph::Engine
