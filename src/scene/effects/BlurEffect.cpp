/*
 * Update switches the camera on when the cooldown has run out; its picture then arrives in
 * OnRenderImage, which keeps a downsampled copy in _currentBuffer and switches the camera off
 * again. GetBufferAsBg blurs that copy on request and leaves the result in _usedBuffer, which owns
 * the texture the caller gets.
 */
#include "scene/effects/BlurEffect.h"

#include "engine/host/Time.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Graphics.h"
#include "scene/SceneData.h"

namespace Zeph {

using namespace Engine;

namespace {

constexpr float SecondsBetweenCaptures = 10;
// Keeps 1 << Halvings() within a 32-bit int, where 1 << 30 is the largest power of two that fits.
constexpr int MostHalvings = 30;
enum Pass { Downsample, FirstBlur, SecondBlur };

TemporaryTexture Filtered(const TemporaryTexture& source, const Ref<Material>& material = nullptr, int pass = 0)
{
    TemporaryTexture result(source->Width(), source->Height(), source->Format());
    Graphics::Blit(source.Get(), result.Get(), material, pass);
    return result;
}

} // namespace

Ref<RenderTexture> BlurEffect::GetBufferAsBg()
{
    if (!_currentBuffer.Get())
        return nullptr;
    // Works on a copy, so the capture stays unblurred and each request starts from the same
    // picture.
    TemporaryTexture blurred = Filtered(_currentBuffer);
    for (int i = 0; i < BlurIterations; ++i) {
        SetSpread(i);
        blurred = Filtered(blurred, _material, FirstBlur);
        blurred = Filtered(blurred, _material, SecondBlur);
    }
    // The member takes over the texture because the local would release it on return, while the
    // caller still needs it.
    _usedBuffer = std::move(blurred);
    return _usedBuffer.Get();
}

void BlurEffect::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>&)
{
    if (!CurShader)
        return;
    // SecondBlur is 2, so a shader with two passes or fewer is rejected before a pass it lacks is
    // used.
    if (CurShader->PassCount() <= SecondBlur)
        RejectSceneData(*this, "CurShader needs three passes");
    // GetBufferAsBg uses the material without a test: it goes on only when a capture exists, and a
    // capture is stored only after this step.
    if (!_material)
        _material = New<Material>(CurShader);
    SetSpread(0);
    source->Filter = FilterMode::Bilinear;
    // A source of 1920 by 1080 halved twice gives 480 by 270; the lower bound of 1 keeps a tiny
    // source from shrinking to nothing.
    TemporaryTexture capture(
        std::max(1, source->Width() >> Halvings()), std::max(1, source->Height() >> Halvings()), source->Format());
    Graphics::Blit(source, capture.Get(), _material, Downsample);
    _currentBuffer = std::move(capture);
    // The destination already holds the unchanged picture.
    if (_camera)
        _camera->SetEnabled(false);
}

void BlurEffect::Start()
{
    ChangeValue = DownSampleNum;
    ChangeValue2 = BlurSpreadSize;
    ChangeValue3 = BlurIterations;
    _camera = GetComponent<Camera>();
}

void BlurEffect::Update()
{
    if (_cooldown > 0) {
        _cooldown -= Time::DeltaTime();
        return;
    }
    if (!_camera)
        RejectSceneData(*this, "the object has no Camera");
    _cooldown = SecondsBetweenCaptures;
    _camera->SetEnabled(true);
}

void BlurEffect::OnDestroy()
{
    _currentBuffer = {};
    _usedBuffer = {};
    DestroyImmediate(_material);
}

int BlurEffect::Halvings()
{
    if (DownSampleNum < 0 || DownSampleNum > MostHalvings)
        RejectSceneData(*this, "DownSampleNum is out of range");
    return DownSampleNum;
}

void BlurEffect::SetSpread(int iteration)
{
    static const String property = "_DownSampleValue";
    // With the default settings the first iteration gets 3 / 4 + 0 = 0.75 and the second 1.75, so
    // each one spreads wider than the last.
    _material->SetFloat(property, BlurSpreadSize / static_cast<float>(1 << Halvings()) + static_cast<float>(iteration));
}

} // namespace Zeph
