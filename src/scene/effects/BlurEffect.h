#pragma once

#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/material/Material.h"
#include "engine/render/texture/TemporaryTexture.h"

namespace Zeph {

/// Switches the camera on its object on for one frame in every ten seconds, keeps a small copy of its picture, and
/// blurs that copy on request.
class BlurEffect final : public Engine::Component, public Engine::ImageEffect {
public:
    /// The last capture, blurred; none before the first. Valid until the next call or `ClearUsedBuffer`.
    Engine::Ref<Engine::RenderTexture> GetBufferAsBg();

    void ClearUsedBuffer() { _usedBuffer = {}; }

    void OnRenderImage(const Engine::Ref<Engine::RenderTexture>& source,
        const Engine::Ref<Engine::RenderTexture>& destination) override;

    /// The three settings of the effect that started last.
    static inline int ChangeValue = 0;
    static inline float ChangeValue2 = 0;
    static inline int ChangeValue3 = 0;

    /// Pass 0 downsamples and passes 1 and 2 blur, all steered by "_DownSampleValue". Without it nothing is captured.
    Engine::Ref<Engine::Shader> CurShader;
    /// How many times the capture is halved in each direction; more is faster.
    int DownSampleNum = 2;
    /// A larger spread blurs more, and distorts when it is too large.
    float BlurSpreadSize = 3;
    /// More iterations blur better and cost more.
    int BlurIterations = 2;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    int Halvings();
    void SetSpread(int iteration);

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::Material> _material;
    Engine::TemporaryTexture _currentBuffer;
    Engine::TemporaryTexture _usedBuffer;
    float _cooldown = 0;
};

} // namespace Zeph
