#include "platform/reporting/ZPDefaultExceptionHandle.h"

#include "base/DateTime.h"
#include "base/Format.h"
#include "engine/host/Log.h"
#include "i18n/Lang.h"
#include "platform/IPlatform.h"
#include "ui/dialogs/Alert.h"

namespace Zeph::ZPDefaultExceptionHandle {

using namespace Engine;

namespace {

struct Hooks {
    Action<> Exit;
    std::shared_ptr<IPlatform> Platform;
    Func<String> GetServerInfo;
    Func<String> GetVersion;
    Func<String> GetUid;
};

// Never destroyed: they may belong to a script runtime that is gone by the time statics are.
Hooks& hooks = *new Hooks();
Ref<AlertError> alert;
bool ignoring = false;

/// A getter that fails, say before the login, must not keep the dialog from showing the error.
String Ask(const Func<String>& getter)
{
    try {
        return getter ? getter() : "null";
    } catch (const Error& error) {
        Log::Warning("A getter of the error dialog failed: " + error.Message());
        return "null";
    }
}

String Header()
{
    IPlatform* platform = hooks.Platform.get();
    return Format("Version={0},Uid={1},Server={2},Time={3},Platform={4},channel={5}\n\n", Ask(hooks.GetVersion),
        Ask(hooks.GetUid), Ask(hooks.GetServerInfo), DateTime::Now(), platform ? platform->GetPlatformName() : "null",
        platform ? platform->GetChannel() : "null");
}

void OnLog(const String& condition, const String& stackTrace, LogType type)
{
    if (alert || Log::IsDeliveringQueued() || (type != LogType::Exception && type != LogType::Assert))
        return;
    // What a handler logs raises no event, so a dialog that fails to open cannot bring us here again.
    Log::Guard([&] { ShowAlertByIgnore(condition, stackTrace); });
}

} // namespace

void Init(const Action<>& handler, const std::shared_ptr<IPlatform>& platform, const Func<String>& getServerInfo,
    const Func<String>& getVersion, const Func<String>& getUid)
{
    Clear();
    hooks = {handler, platform, getServerInfo, getVersion, getUid};
    ignoring = false;
    Log::MessageReceived -= &OnLog;
    Log::MessageReceived += &OnLog;
}

void Clear()
{
    if (const Ref<AlertError> open = std::exchange(alert, nullptr))
        open->Close();
}

void SetIgnoreError(bool ignoreError)
{
    ignoring = ignoreError;
}

void ShowAlert(const String& condition, const String& stackTrace, bool showError, bool forceExit)
{
    if (!showError)
        return;
    const Ref<AlertError> dialog = Alert::Error(Header() + condition + "\n\n" + stackTrace + "\n" + LastMessage);
    dialog->SetButtonClickCallback([] { alert = nullptr; });
    if (hooks.Exit && forceExit)
        dialog->SetYesButonText(I18n::Lang::Get("退出游戏"))->SetYesCallback(hooks.Exit);
    else
        dialog->SetYesButonText(I18n::Lang::Get("确定"));
    dialog->AlertText->SetAlignment(TextAnchor::UpperLeft);
    dialog->SetTextFontStyle(20, dialog->AlertText->GetColor());
    alert = dialog;
}

void ShowAlertByIgnore(const String& condition, const String& stackTrace, bool showError, bool forceExit)
{
    ShowAlert(condition, stackTrace, showError && !ignoring, forceExit && !ignoring);
}

} // namespace Zeph::ZPDefaultExceptionHandle
