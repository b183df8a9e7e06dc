/*
 * Makes the dialogs and the `Alert` functions known to the registry, so that templates can fill
 * their fields and script code can call them. The entries are built in layers: what all text
 * dialogs share, then what the two-button ones add, then each class's own. `AlertLoading` is no
 * `AlertBox` and is described by itself. The names given as strings are what templates and scripts
 * go by, so they stay as they are when a C++ member is renamed.
 */
#include "ui/dialogs/Bindings.h"

#include "engine/reflect/Registry.h"
#include "ui/dialogs/Alert.h"
#include "ui/dialogs/AlertCustom.h"
#include "ui/dialogs/AlertYesNoCheck.h"

namespace Zeph {

using namespace Engine;

/// The dialogs' friend, since templates set their private fields.
struct DialogBindings {
    /// An owner may close a dialog that the user, or `DestroyAllAlerts`, has closed long ago.
    template <class Dialog>
    static void CloseIfOpen(const Ref<Dialog>& self)
    {
        // A `Ref` tests false once its object is destroyed. Binding a function that takes the
        // `Ref`, instead of the member function itself, lets a stale handle get as far as this
        // test.
        if (self)
            self->Close();
    }

    // The member `SetText` returns nothing; this wrapper hands the dialog back so that script
    // calls can be chained. The call is virtual, so an override still takes effect.
    template <class Dialog>
    static Ref<Dialog> SetText(Dialog& self, const String& text)
    {
        self.SetText(text);
        return &self;
    }

    // Returns the open entry, to which callers add their own members. `Dialog` must have a static
    // `SetOpenCallback`, which `AlertBox` itself lacks: `AlertOk` and each instance of
    // `TwoButtonAlert` hold one of their own, so a callback set on one does not run for the
    // others.
    template <class Dialog>
    static auto TextDialog(Registry& registry, const char* name)
    {
        auto dialog = registry.Component<Dialog>(name);
        dialog.SavedAndBound("AlertText", &Dialog::AlertText)
            .Saved("_canvas", &Dialog::_canvas)
            .Saved("_bgRect", &Dialog::_bgRect)
            .Saved("_textRect", &Dialog::_textRect)
            .Saved("_textBgRect", &Dialog::_textBgRect)
            .Saved("_content", &Dialog::_content)
            .Saved("_scrollRect", &Dialog::_scrollRect)
            .Method("SetText", &SetText<Dialog>, {"text"})
            .Method("SetTextFontStyle", &Dialog::SetTextFontStyle, {"fontSize", "color"})
            .Method("SetSoundEnable", &Dialog::SetSoundEnable, {"enable"})
            .Method("Close", &CloseIfOpen<Dialog>)
            .StaticMethod("SetOpenCallback", &Dialog::SetOpenCallback, {"callback"});
        return dialog;
    }

    // The type of the yes callback follows from `Dialog`: for `AlertCustom` it is an action that
    // receives the dialog, for the others a plain one.
    template <class Dialog>
    static auto TwoButtonDialog(Registry& registry, const char* name)
    {
        auto dialog = TextDialog<Dialog>(registry, name);
        dialog.Saved("_btnYes", &Dialog::_btnYes)
            .Saved("_textBtnYes", &Dialog::_textBtnYes)
            .Saved("_btnNo", &Dialog::_btnNo)
            .Saved("_textBtnNo", &Dialog::_textBtnNo)
            .Method("SetYesCallback", &Dialog::SetYesCallback, {"callback"})
            .Method("SetNoCallback", &Dialog::SetNoCallback, {"callback"})
            .Method("SetButtonClickCallback", &Dialog::SetButtonClickCallback, {"callback"})
            .Method("SetYesButonText", &Dialog::SetYesButonText, {"text"})
            .Method("SetNoButonText", &Dialog::SetNoButonText, {"text"})
            .Method("GetYesButton", &Dialog::GetYesButton)
            .Method("GetNoButton", &Dialog::GetNoButton);
        return dialog;
    }

    static void Register(Registry& registry)
    {
        TextDialog<AlertOk>(registry, "AlertOk")
            .Saved("_btn", &AlertOk::_btn)
            .Saved("_txtBtn", &AlertOk::_txtBtn)
            .SavedAndBound("EnableClickCloseAuto", &AlertOk::EnableClickCloseAuto)
            .Method("SetCallback", &AlertOk::SetCallback, {"callback"})
            .Method("SetButtonText", &AlertOk::SetButtonText, {"text"});

        TwoButtonDialog<AlertYesNo>(registry, "AlertYesNo");
        // Adds no members to those of `AlertYesNo`. The two also share one static open callback,
        // so one that is set for `AlertYesNo` runs for error dialogs too.
        registry.Component<AlertError, AlertYesNo>("AlertError");
        TwoButtonDialog<AlertCustom>(registry, "AlertCustom").Saved("_Mask", &AlertCustom::_Mask);

        TwoButtonDialog<AlertYesNoCheck>(registry, "AlertYesNoCheck")
            .Saved("_btnCheck", &AlertYesNoCheck::_btnCheck)
            .Saved("_textBtnCheck", &AlertYesNoCheck::_textBtnCheck)
            .Method("SetCheckYesCallback", &AlertYesNoCheck::SetCheckYesCallback, {"callback"})
            .Method("SetCheckNoCallback", &AlertYesNoCheck::SetCheckNoCallback, {"callback"})
            .Method("SetCheck", &AlertYesNoCheck::SetCheck, {"isOn"})
            .Method("SetCheckTip", &AlertYesNoCheck::SetCheckTip, {"text"})
            .Method("GetCheckButtonIsOn", &AlertYesNoCheck::GetCheckButtonIsOn);

        // `SetText` is bound directly here and returns nothing, so unlike that of the text dialogs
        // it cannot be chained.
        registry.Component<AlertLoading>("AlertLoading")
            .Saved("_alertText", &AlertLoading::_alertText)
            .Saved("_imageBg", &AlertLoading::_imageBg)
            .Method("SetText", &AlertLoading::SetText, {"text"})
            .Method("SetBackgroundEnable", &AlertLoading::SetBackgroundEnable, {"enable"})
            .Method("Close", &CloseIfOpen<AlertLoading>);
    }
};

void RegisterDialogBindings(Registry& registry)
{
    // The registration sits in the struct because only a friend may take the addresses of the
    // dialogs' private fields.
    DialogBindings::Register(registry);

    using Text = const String&;
    using Callback = const Action<>&;
    using Arguments = const std::vector<Any>&;
    // `Ok` and `YesNo` have two overloads each, so their addresses need the parameter types
    // spelled out; `Error` and `Loading` do not. A function pointer carries no default arguments,
    // so the defaults are repeated here as text and must be kept in step with Alert.h.
    registry.Static("Alert")
        .Method("Ok", Overload<Text, Callback, bool>(&Alert::Ok), {"message", "callback = null", "playSound = true"})
        .Method("Ok", Overload<Text, Arguments>(&Alert::Ok), {"format", "params args"})
        .Method("YesNo", Overload<Text, Callback, Callback, bool>(&Alert::YesNo),
            {"message", "yesCallback = null", "noCallback = null", "playSound = true"})
        .Method("YesNo", Overload<Text, Arguments>(&Alert::YesNo), {"format", "params args"})
        .Method("Error", &Alert::Error, {"message", "playSound = true"})
        .Method("Loading", &Alert::Loading, {"message"})
        .Method("DestroyAllAlerts", &Alert::DestroyAllAlerts)
        .Method("Destroy", &Alert::Destroy)
        .Method("ClearYesNoCheckNameTab", &Alert::ClearYesNoCheckNameTab)
        .Field("_yesNoCheckNameTab", &Alert::_yesNoCheckNameTab);
}

} // namespace Zeph
