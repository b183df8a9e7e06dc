#pragma once

#include "base/Delegate.h"
#include "platform/UpdateInfo.h"

#include <optional>

/// Keeps the content version in the preferences, and asks the update service whether it is current. The installed
/// version is the package's, the origin version is the installed one at the last reset, and the current version follows
/// the hot updates. Main thread only.
namespace Zeph::VersionManager {

/// Takes the error, if there was one, whether the update was forced, and its kind.
using ResultHandler = Action<std::optional<String>, bool, UpdateType>;

constexpr const char* KeyVersion = "version";
constexpr const char* KeyOriginVersion = "originVersion";

/// These make the requests name a test platform.
inline bool TestHotUpdate = false;
inline bool TestPackagetUpdate = false;
/// With 1, the inner test mode sends its access value on every platform.
inline int GameServerListMode = 2;

/// Comes before everything else. Resets the versions, and says so, on the first run and when the installed version has
/// changed. It leaves saving the preferences to the caller, who has old patches to delete first.
bool Init(const Func<String>& originVerisionGetter);
void CheckInited();

/// Sets crash reporting up and sends the request. The handler also serves every later request; it is not called when
/// the service gives no usable answer, which ends in a dialog.
void Check(const ResultHandler& onUpdateFinish);
void CheckUpdate();
String GetUpdateUrl(bool isTest);

/// Acts on the service's answer, or offers to ask again when there was none. A failure ends in a dialog.
void OnData(const std::optional<String>& response, const std::optional<String>& errorMsg);
/// Applies the patch, records its version if that worked, and tells the handler either way.
void HotUpdate(const P_UpdateData& updateData);
/// Runs the handler of the last Check.
void OnUpdateFinish(const std::optional<String>& errorInfo, bool isForce, UpdateType updateType);
/// Both turn their test switch on and send a request; the second also resets the versions.
void PackageUpdate();
void CheckVersionAndUpdate();

String GetVersion();
std::optional<String> GetVersionFromFile();
void SetVersion(const String& version);
String GetOriginVersion();
void SetOriginVersion(const String& version);
/// Makes the installed version both the origin and the current one.
void ResetVersion();
/// Only resets the versions, whatever the flag; no file is deleted.
void DelHotUpdateContent(bool delVersionLog);

/// "1.2.3" gives 1002003. Script code depends on the spelling.
int verToNum(const String& version);
int GetVersionNum();

} // namespace Zeph::VersionManager
