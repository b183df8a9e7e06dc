#pragma once

#include "ui/dialogs/AlertBox.h"

namespace Zeph {

/// What the dialogs with a yes and a no button share. `Self` is the class that the chained setters return, and
/// `YesCallback` the type of its yes callback. Main thread only.
template <class Self, class YesCallback = Action<>>
class TwoButtonAlert : public AlertBox {
public:
    /// Runs at the end of the creation of every dialog of this class.
    static void SetOpenCallback(const Action<>& callback) { _openCallback = callback; }

    Engine::Ref<Self> SetYesCallback(const YesCallback& callback) { return With(_yesCallback, callback); }
    Engine::Ref<Self> SetNoCallback(const Action<>& callback) { return With(_noCallback, callback); }

    /// Runs after the callback of either button.
    Engine::Ref<Self> SetButtonClickCallback(const Action<>& callback) { return With(_buttonClickCallback, callback); }

    // Script code depends on the spelling of these two.
    Engine::Ref<Self> SetYesButonText(const String& text) { return WithText(*_textBtnYes, text); }
    Engine::Ref<Self> SetNoButonText(const String& text) { return WithText(*_textBtnNo, text); }

    Engine::Ref<Engine::Button> GetYesButton() const { return _btnYes; }
    Engine::Ref<Engine::Button> GetNoButton() const { return _btnNo; }

protected:
    using AlertBox::AlertBox;

    void Awake() override
    {
        AlertBox::Awake();
        OnClick(_btnNo, [this] { Answer(false); });
        OnClick(_btnYes, [this] { Answer(true); });
        RunIfSet(_openCallback);
    }

    /// Told the answer and the callback that is about to run for it.
    virtual void OnAnswer(bool /*yes*/, const Action<>& /*callback*/) {}

    template <class T>
    Engine::Ref<Self> With(T& field, const T& value)
    {
        field = value;
        return static_cast<Self*>(this);
    }

    Engine::Ref<Self> WithText(Engine::Text& label, const String& text)
    {
        label.SetText(text);
        return static_cast<Self*>(this);
    }

private:
    friend DialogBindings;

    void Answer(bool yes)
    {
        SoundAndClose(yes);
        const Action<> callback = yes ? PlainYesCallback() : _noCallback;
        OnAnswer(yes, callback);
        RunIfSet(callback);
        RunIfSet(_buttonClickCallback);
    }

    Action<> PlainYesCallback()
    {
        if constexpr (std::same_as<YesCallback, Action<>>)
            return _yesCallback;
        else
            return _yesCallback ? Action<>([this] { _yesCallback(static_cast<Self*>(this)); }) : nullptr;
    }

    static inline Action<> _openCallback;

    Engine::Ref<Engine::Button> _btnYes;
    Engine::Ref<Engine::Text> _textBtnYes;
    Engine::Ref<Engine::Button> _btnNo;
    Engine::Ref<Engine::Text> _textBtnNo;
    YesCallback _yesCallback;
    Action<> _noCallback;
    Action<> _buttonClickCallback;
};

} // namespace Zeph
