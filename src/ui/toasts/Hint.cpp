/*
 * Plays a toast from request to finish. Show only notes the delay; LateUpdate counts it down and
 * calls Appear, which runs the show callback and starts the tweens, and the end of the rise runs
 * the finish callback. Reset brings back the defaults so that a toast can be used again.
 */
#include "ui/toasts/Hint.h"

#include "engine/host/Time.h"
#include "engine/tween/Tweens.h"

namespace Zeph {

using namespace Engine;

namespace {

constexpr Color DefaultColor{0, 1, 0, 1};
constexpr float WaitTime = 0.6f;
// 0.18 seconds. The pop starts together with the pause of 0.6 and is over well before it ends.
constexpr float PopTime = WaitTime * 0.3f;

} // namespace

void Hint::Show(float delay)
{
    _delay = delay;
    _toShow = true;
    // The waiting place is the mirrored position: (3, 4, 0) becomes (-3, -4, 0). Appear moves it
    // back.
    if (delay > 0)
        _root->SetPosition(-_initPosition);
}

Ref<Hint> Hint::SetPosition(Vector3 position)
{
    _root->SetPosition(position);
    return this;
}

Ref<Hint> Hint::SetColor(Color color)
{
    Text->SetColor(color);
    return this;
}

Ref<Hint> Hint::SetFontSize(int size)
{
    Text->SetFontSize(size);
    return this;
}

Ref<Hint> Hint::SetDistance(float distance)
{
    Distance = distance;
    return this;
}

Ref<Hint> Hint::SetTime(float time)
{
    Time = time;
    return this;
}

void Hint::Reset(const Ref<Camera>& uiCamera)
{
    // The fade ends a frame after the rise, and would hide a toast that is reused at once.
    Tweens::Kill(Text);
    Text->SetText("Error: defaultMsg");
    Text->SetColor(DefaultColor);
    Text->SetFontSize(DefaultFontSize);
    _root->SetPosition(_initPosition);
    Time = DefaultTime;
    // A viewport height of 1 gives 300, one of 0.5 gives 150.
    Distance = uiCamera->Viewport.height * DefaultDistance;
}

void Hint::Awake()
{
    _root = GetTransform()->GetChild(0);
    _initPosition = _root->Position();
}

void Hint::LateUpdate()
{
    if (!_toShow)
        return;
    // The frame that uses up the delay still returns, so the toast appears in the next one.
    if (_delay > 0) {
        // Qualified, because plain `Time` is the member here.
        _delay -= Engine::Time::DeltaTime();
        return;
    }
    _toShow = false;
    Appear();
}

void Hint::Appear()
{
    _root->SetPosition(_initPosition);
    if (_onShow)
        _onShow();

    // Flat at first; the relative tween takes it from (1.5, 0, 1) to (1, 1, 1).
    _root->SetLocalScale({1.5f, 0, 1});
    Tweens::Scale(_root, {-0.5f, 1, 0}, PopTime)->SetRelative();

    const Ref<Hint> self = this;
    const auto rise = Tweens::LocalMoveY(_root, Distance, Time)->SetRelative();
    // The fade runs on the text, which is the target that Reset kills.
    rise->OnStart([self] { Tweens::Fade(self->Text, 0, self->Time)->SetEase(Ease::InCubic); });
    rise->OnComplete([self] {
        if (self->_onFinish)
            self->_onFinish(self);
    });
    Tweens::NewSequence()->AppendInterval(WaitTime)->Append(rise)->SetTarget(self);
}

} // namespace Zeph
