#pragma once

#include "base/ILRDictionary.h"
#include "ui/dialogs/AlertError.h"
#include "ui/dialogs/AlertLoading.h"
#include "ui/dialogs/AlertOk.h"

/// Opens the framework's modal dialogs, each above the one before, under a root that survives scene changes. Messages
/// arrive translated; all but the loading box show their first 1000 characters. A template without its dialog
/// component gives null. Main thread only.
namespace Zeph::Alert {

Engine::Ref<AlertOk> Ok(const String& message, const Action<>& callback = nullptr, bool playSound = true);
Engine::Ref<AlertYesNo> YesNo(const String& message, const Action<>& yesCallback = nullptr,
    const Action<>& noCallback = nullptr, bool playSound = true);
Engine::Ref<AlertError> Error(const String& message, bool playSound = true);
Engine::Ref<AlertLoading> Loading(const String& message);

/// These format the message, even when there are no arguments.
Engine::Ref<AlertOk> Ok(const String& format, const std::vector<Any>& args);
Engine::Ref<AlertYesNo> YesNo(const String& format, const std::vector<Any>& args);

void DestroyAllAlerts();

/// Also removes the root and, if there was one, forgets the remembered answers.
void Destroy();

void ClearYesNoCheckNameTab();

/// By message, the answers that the user asked to have remembered, each with its callback. For script code to consult.
inline ILRDictionary<String, std::pair<bool, Action<>>> _yesNoCheckNameTab;

} // namespace Zeph::Alert
