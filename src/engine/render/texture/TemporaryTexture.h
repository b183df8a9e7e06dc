#pragma once

#include "engine/render/texture/RenderTexture.h"

namespace Zeph::Engine {

/// Holds a temporary render texture without depth, and gives it back when it ends or is assigned to.
class TemporaryTexture {
public:
    TemporaryTexture() = default;
    TemporaryTexture(int width, int height, TextureFormat format)
        : _texture(RenderTexture::GetTemporary(width, height, 0, format))
    {
    }
    TemporaryTexture(TemporaryTexture&& other) noexcept { std::swap(_texture, other._texture); }
    TemporaryTexture& operator=(TemporaryTexture other) noexcept
    {
        std::swap(_texture, other._texture);
        return *this;
    }
    ~TemporaryTexture() { RenderTexture::ReleaseTemporary(_texture); }

    /// None when nothing is held.
    const Ref<RenderTexture>& Get() const { return _texture; }
    RenderTexture* operator->() const { return &*_texture; }

private:
    Ref<RenderTexture> _texture;
};

} // namespace Zeph::Engine
