#pragma once

namespace Zeph::Engine {

/// A shader sees `Alpha8` as white with that alpha. `ARGB4444` is for render textures.
enum class TextureFormat { Alpha8, RGB24, RGBA32, ARGB4444 };

enum class FilterMode { Point, Bilinear };

enum class TextureWrapMode { Repeat, Clamp };

/// The longest side that every supported device takes.
constexpr int MaxTextureSize = 8192;

} // namespace Zeph::Engine
