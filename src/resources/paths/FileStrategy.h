#pragma once

#include "base/Delegate.h"
#include "base/String.h"

/// The app's two directories, and the files that are copied into or cleared from the writable one. Main thread only.
namespace Zeph::FileStrategy {

/// Asked of the engine once.
const String& WritableDir();
/// May be a URL.
String ReadOnlyDir();
String WritableAssetBundleDir();
/// The asset name of the script assembly.
String HotFixDll();

/// The path of the database's writable copy, which is made from the shipped one on first use and never refreshed.
/// Throws, leaving no copy behind, when the shipped one cannot be read. Where the storage refuses the copy (full,
/// read-only) a shipped file in a plain folder is given instead, to be read until a later call can copy it; one in
/// the app's package cannot be opened from there, and throws.
String FindOrCopyDB(const String& dbName);

/// A missing file is no error for any of these.
void ClearHotUpdateFile();
void ClearDatabase();
void ClearBinaryFile(const String& fileName);

/// Told of a file below the writable directory that turned out damaged when it was opened: a bundle that does not open,
/// a database that the library calls corrupt. Takes its path relative to that directory. The list of installed files
/// listens, so that the next update fetches the file again; the readers need not know of it.
inline Action<const String&> DamagedFileFound;
/// Passes the file on to DamagedFileFound when it lies below the writable directory; ignores it otherwise.
void ReportDamaged(StringView path);

} // namespace Zeph::FileStrategy
