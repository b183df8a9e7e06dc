/*
 * Wires the one button to sound, close and then run the callback, which is read at the click and
 * so may be set after creation.
 */
#include "ui/dialogs/AlertOk.h"

namespace Zeph {

Engine::Ref<AlertOk> AlertOk::SetCallback(const Action<>& callback)
{
    _callback = callback;
    return this;
}

Engine::Ref<AlertOk> AlertOk::SetButtonText(const String& text)
{
    _txtBtn->SetText(text);
    return this;
}

void AlertOk::Awake()
{
    AlertBox::Awake();
    OnClick(_btn, [this] {
        SoundAndClose(true);
        RunIfSet(_callback);
    });
    RunIfSet(_openCallback);
}

} // namespace Zeph
