#pragma once

#include "ui/dialogs/AlertBox.h"

namespace Zeph {

/// The dialog with one button. Main thread only.
class AlertOk final : public AlertBox {
public:
    /// Runs at the end of the creation of every such dialog.
    static void SetOpenCallback(const Action<>& callback) { _openCallback = callback; }

    Engine::Ref<AlertOk> SetCallback(const Action<>& callback);
    Engine::Ref<AlertOk> SetButtonText(const String& text);

    /// Stored by templates. The click closes the dialog whatever it says.
    bool EnableClickCloseAuto = true;

protected:
    void Awake() override;

private:
    friend DialogBindings;

    static inline Action<> _openCallback;

    Engine::Ref<Engine::Button> _btn;
    Engine::Ref<Engine::Text> _txtBtn;
    Action<> _callback;
};

} // namespace Zeph
