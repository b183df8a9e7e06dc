#pragma once

#include "engine/canvas/controls/Toggle.h"
#include "ui/dialogs/TwoButtonAlert.h"

namespace Zeph {

/// A confirmation dialog, for a game's own templates, with a box that the user ticks to be asked no more. A ticked
/// answer is remembered in `Alert::_yesNoCheckNameTab`. Main thread only.
class AlertYesNoCheck : public TwoButtonAlert<AlertYesNoCheck> {
public:
    /// One of the two runs at either button, before its callback: the first when the box is ticked.
    Engine::Ref<AlertYesNoCheck> SetCheckYesCallback(const Action<>& callback)
    {
        return With(_checkYesCallBack, callback);
    }
    Engine::Ref<AlertYesNoCheck> SetCheckNoCallback(const Action<>& callback)
    {
        return With(_checkNoCallBack, callback);
    }

    Engine::Ref<AlertYesNoCheck> SetCheck(bool isOn);
    Engine::Ref<AlertYesNoCheck> SetCheckTip(const String& text);
    bool GetCheckButtonIsOn() const { return _btnCheck->IsOn(); }

private:
    friend DialogBindings;

    void OnAnswer(bool yes, const Action<>& callback) override;

    Engine::Ref<Engine::Toggle> _btnCheck;
    Engine::Ref<Engine::Text> _textBtnCheck;
    Action<> _checkYesCallBack;
    Action<> _checkNoCallBack;
};

} // namespace Zeph
