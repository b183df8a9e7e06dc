#include "ui/dialogs/AlertBox.h"

#include "core/audio/AudioManager.h"
#include "ui/ZOrder.h"

namespace Zeph {

using namespace Engine;

namespace {

/// How much taller than the visible text the panel behind it is.
constexpr float TextPadding = 40;

void SetHeight(RectTransform& rect, float height)
{
    rect.SetSizeDelta({rect.SizeDelta().x, height});
}

} // namespace

void AlertBox::Close()
{
    Destroy(GetSceneObject());
}

void AlertBox::SetText(const String& text)
{
    if (AlertText->GetText() != text) {
        AlertText->SetText(text);
        Resize();
    }
    ScrollToTop();
}

void AlertBox::SetTextFontStyle(int fontSize, Color color)
{
    AlertText->SetFontSize(fontSize);
    AlertText->SetColor(color);
    Resize();
    ScrollToTop();
}

void AlertBox::Awake()
{
    _canvas->SetSortingOrder(ZOrder::Alert);
}

void AlertBox::Resize()
{
    const float height = AlertText->PreferredHeight();
    SetHeight(*_textRect, height);
    SetHeight(*_content, height);

    const float grow = std::min(height, MaxTextHeight()) - _textBgRect->SizeDelta().y + TextPadding;
    if (grow > 0) {
        SetHeight(*_bgRect, _bgRect->SizeDelta().y + grow);
        SetHeight(*_textBgRect, _textBgRect->SizeDelta().y + grow);
    }
}

void AlertBox::SoundAndClose(bool confirms)
{
    // A failure early in start-up is shown before there is an audio manager, and its dialog must still close.
    if (const Ref<AudioManager> audio = AudioManager::Instace(); audio && _playSound)
        audio->PlaySound(AudioType::AS_Operation, String(confirms ? "quedin" : "quxiao"));
    Close();
}

void AlertBox::OnClick(const Ref<Button>& button, const Action<>& handler)
{
    button->OnClick.AddListener([self = Ref<AlertBox>(this), handler] {
        if (self)
            handler();
    });
}

float AlertBox::MaxTextHeight() const
{
    // The text is measured in the canvas's units, and so is its cap: a screen of more pixels than the design has would
    // let a cap in pixels grow the box past the screen's edges. The root canvas spans the screen, or the camera's
    // letterboxed part of it.
    const float screenHeight = _canvas->RootCanvas()->GetRectTransform()->Size().y;
    return screenHeight - static_cast<float>(_screenMargin);
}

void AlertBox::ScrollToTop() const
{
    if (_scrollRect)
        _scrollRect->SetNormalizedPosition({0, 1});
}

} // namespace Zeph
