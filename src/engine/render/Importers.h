#pragma once

namespace Zeph::Engine {

/// Adds the built-in shaders and the importers of these files:
///
/// - .png, .jpg: a texture or a sprite. The .meta file may set Filter, Wrap, Pivot, PixelsPerUnit and Border,
///   and Readable to false to keep no copy of the pixels in memory.
/// - .shader: see `ShaderSource`.
/// - .mat: Shader, and optionally Properties (numbers, vectors, "#colours" and textures), Keywords and RenderQueue.
/// - .mesh: the saved fields of `Mesh`, Vertices first.
/// - .rendertexture: Width, Height and optionally DepthBits.
void AddRenderImporters();

} // namespace Zeph::Engine
