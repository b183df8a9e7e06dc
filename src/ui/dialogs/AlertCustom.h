#pragma once

#include "ui/dialogs/TwoButtonAlert.h"

namespace Zeph {

/// A confirmation dialog for a game's own templates. Its yes callback gets the dialog, and a click on its background
/// closes it without sound or callback. Main thread only.
class AlertCustom : public TwoButtonAlert<AlertCustom, Action<Engine::Ref<AlertCustom>>> {
public:
    AlertCustom() : TwoButtonAlert(200) {}

protected:
    void Awake() override
    {
        OnClick(_Mask->GetComponent<Engine::Button>(), [this] { Close(); });
        TwoButtonAlert::Awake();
    }

private:
    friend DialogBindings;

    /// The background, which carries a button. Templates depend on the spelling.
    Engine::Ref<Engine::RectTransform> _Mask;
};

} // namespace Zeph
