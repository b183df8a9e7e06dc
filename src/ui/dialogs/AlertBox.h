#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/scrolling/ScrollRect.h"

namespace Zeph {

struct DialogBindings;

/// What the text dialogs share: a box that grows with its message, and buttons that sound and close it. Texts arrive
/// translated. Main thread only.
class AlertBox : public Engine::Component {
public:
    /// Destroys the dialog at the end of the frame, so callbacks still find it in place.
    virtual void Close();

    /// The box grows to fit and never shrinks; a message taller than the screen allows scrolls.
    virtual void SetText(const String& text);
    virtual void SetTextFontStyle(int fontSize, Engine::Color color);
    virtual void SetSoundEnable(bool enable) { _playSound = enable; }

    Engine::Ref<Engine::Text> AlertText;

protected:
    /// `screenMargin` is how much of the canvas's height, in its own units, the message may not grow into. The
    /// buttons and the rest of the box live in it.
    explicit AlertBox(int screenMargin = 400) : _screenMargin(screenMargin) {}

    void Awake() override;
    virtual void Resize();

    /// The first step of every button.
    void SoundAndClose(bool confirms);

    /// Runs `handler` at each click of `button`, for as long as the dialog exists.
    void OnClick(const Engine::Ref<Engine::Button>& button, const Action<>& handler);

    static void RunIfSet(const Action<>& callback)
    {
        if (callback)
            callback();
    }

private:
    friend DialogBindings;

    void ScrollToTop() const;
    /// The height that the visible text grows to at most.
    float MaxTextHeight() const;

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::RectTransform> _bgRect;
    Engine::Ref<Engine::RectTransform> _textRect;
    Engine::Ref<Engine::RectTransform> _textBgRect;
    Engine::Ref<Engine::RectTransform> _content;
    /// May be left out where the message need not scroll.
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    int _screenMargin;
    bool _playSound = false;
};

} // namespace Zeph
