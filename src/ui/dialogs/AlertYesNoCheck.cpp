/*
 * Reads and sets the tick box of the confirmation dialog and files a ticked answer under the
 * message text.
 */
#include "ui/dialogs/AlertYesNoCheck.h"

#include "ui/dialogs/Alert.h"
#include "ui/extension/Lookup.h"

namespace Zeph {

Engine::Ref<AlertYesNoCheck> AlertYesNoCheck::SetCheck(bool isOn)
{
    _btnCheck->SetIsOn(isOn);
    return this;
}

Engine::Ref<AlertYesNoCheck> AlertYesNoCheck::SetCheckTip(const String& text)
{
    return WithText(*UguiExtension::FindText(_btnCheck->GetTransform(), "Label"), text);
}

// Called before the button's own callback, which therefore finds the answer already stored.
// Without a callback nothing is stored.
void AlertYesNoCheck::OnAnswer(bool yes, const Action<>& callback)
{
    const bool ticked = GetCheckButtonIsOn();
    RunIfSet(ticked ? _checkYesCallBack : _checkNoCallBack);
    if (ticked && callback)
        Alert::_yesNoCheckNameTab.Set(AlertText->GetText(), {yes, callback});
}

} // namespace Zeph
