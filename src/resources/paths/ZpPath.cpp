/*
 * Builds full paths below the writable and the read-only directory, and reads a file from the
 * writable one first. Neither path function checks that the file exists.
 */
#include "resources/paths/ZpPath.h"

#include "base/Directory.h"
#include "base/File.h"
#include "resources/paths/FileStrategy.h"
#include "resources/paths/ZpPathInternal.h"

namespace Zeph::ZpPath {

std::optional<String> GetWritePath(const String& fileName)
{
    if (fileName.IsEmpty())
        return std::nullopt;
    // Worked out at the first name that is not empty and then kept, so the directory is created
    // just once per run.
    static const String prefix = [] {
        Directory::Create(ZpPathInternal::WritableDir());
        return ZpPathInternal::WritableDir() + '/';
    }();
    return prefix + fileName;
}

std::optional<String> GetReadPath(const String& fileName)
{
    if (fileName.IsEmpty())
        return std::nullopt;
    static const String prefix = FileStrategy::ReadOnlyDir() + '/';
    return prefix + fileName;
}

std::optional<Bytes> ReadAllBytes(const String& fileName)
{
    const std::optional<String> path = GetWritePath(fileName);
    if (path && File::Exists(*path))
        return File::ReadAllBytes(*path);
    return ZpPathInternal::ReadAllBytesFromReadPath(fileName);
}

} // namespace Zeph::ZpPath
