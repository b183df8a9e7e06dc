#pragma once

#include "base/Delegate.h"
#include "base/String.h"

namespace Zeph {

class IPlatform;

/// Opens one blocking error dialog when an exception or an assertion of the main thread reaches the engine log.
/// Main thread only.
namespace ZPDefaultExceptionHandle {

/// Ends every dialog's text.
inline String LastMessage;

/// Starts listening, closes an open dialog and stops ignoring errors. `handler` is what the quit button runs; the rest
/// fill the dialog's header. Each may be null.
void Init(const Action<>& handler, const std::shared_ptr<IPlatform>& platform, const Func<String>& getServerInfo,
    const Func<String>& getVersion, const Func<String>& getUid);

/// Closes the dialog.
void Clear();

void SetIgnoreError(bool ignoreError);

/// Opens a dialog even when one is open. Without `forceExit`, or without a handler, its buttons only close it.
void ShowAlert(const String& condition, const String& stackTrace, bool showError = true, bool forceExit = true);

/// The same, unless errors are ignored.
void ShowAlertByIgnore(const String& condition, const String& stackTrace, bool showError = true, bool forceExit = true);

} // namespace ZPDefaultExceptionHandle
} // namespace Zeph
