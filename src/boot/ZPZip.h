#pragma once

#include "base/String.h"
#include "engine/object/Routine.h"

#include <iosfwd>
#include <optional>

/// Helpers for content that is delivered as zip archives. Main thread only.
///
/// An extraction stops at an entry that would leave its directory or is a symbolic link; what it wrote before stays,
/// and no file is left half written. The functions that return a text give the failure, or nothing after success.
/// Progress callbacks may be null, and an empty password means none.
namespace Zeph::ZPZip {

/// How many compressed bytes a sliced extraction gets past before it waits for the next frame.
constexpr int64_t Threshold = 512000;

/// Overwrites existing files. Progress is in percent.
std::optional<String> Unzip(const String& zipPath, const String& outputDir, const Action<float>& onProgress);

/// Progress is the fraction of the archive's length, reported before each entry.
std::optional<String> UnZip(const String& zipedFile, const String& strDirectory, const String& password, bool overWrite,
    const Action<float>& onProgress);

/// The same spread over frames; progress ends with 1, and a failure ends the routine. The stream must be seekable.
Engine::Routine UnZipAsync(
    String zipedFile, String strDirectory, String password, bool overWrite, Action<float> onProgress);
Engine::Routine UnZipAsync(std::shared_ptr<std::istream> stream, String strDirectory, String password, bool overWrite,
    Action<float> onProgress);

/// Writes what `sourceDir` holds to "<outPutDir>/<its name>.zip", less the files whose path inside it contains "meta"
/// or "manifest". Progress is in percent.
std::optional<String> Zip(const String& outPutDir, const String& sourceDir, const Action<float>& onProgress);

/// A text as gzip in Base64, and back. Both throw on failure.
String CompressString(const String& str);
String DecompressString(const String& str);

/// The names that directories and files get inside an archive.
inline String TransformDirectory(const String& directoryName)
{
    return directoryName.Replace('\\', '/');
}
inline String TransformFile(const String& fileName)
{
    return fileName;
}

} // namespace Zeph::ZPZip
