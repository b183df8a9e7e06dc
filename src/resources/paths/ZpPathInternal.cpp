/*
 * Reads a shipped file from disk or by web request, as UseFileApi selects. The web branch also
 * writes the bytes to the write path, where ZpPath::ReadAllBytes looks first, so later reads
 * through it find the copy and no longer come here.
 */
#include "resources/paths/ZpPathInternal.h"

#include "base/Directory.h"
#include "base/File.h"
#include "base/Path.h"
#include "engine/host/Application.h"
#include "engine/host/Log.h"
#include "engine/web/WebRequest.h"
#include "resources/paths/ZpPath.h"

namespace Zeph::ZpPathInternal {

using namespace Engine;

namespace {

Log::FailureWarning copyFailure;

} // namespace

String WritableDir()
{
    return Application::WritablePath();
}

std::optional<Bytes> ReadAllBytesFromReadPath(const String& fileName)
{
    // An empty name becomes an empty path here, not an exception.
    const String path = ZpPath::GetReadPath(fileName).value_or(String());
    if (UseFileApi) {
        if (File::Exists(path))
            return File::ReadAllBytes(path);
        Log::Error("The file " + path + " is not exists");
        return std::nullopt;
    }

    WebRequest request = WebRequest::GetShipped(path);
    if (request.NetworkError()) {
        Log::Warning(*request.NetworkError());
        return std::nullopt;
    }
    const String target = ZpPath::GetWritePath(fileName).value();
    try {
        Directory::Create(Path::GetDirectoryName(target));
        File::WriteAllBytes(target, request.Data());
        copyFailure.Succeeded();
    } catch (const IoError& error) {
        // Only a copy: the next read takes the shipped file again.
        copyFailure.Failed("Shipped files are read without keeping a copy: " + error.Message());
    }
    // Taken out last, since the write above still reads the data from the request.
    return request.TakeData();
}

} // namespace Zeph::ZpPathInternal
