/*
 * Gives the app's directories, makes the writable copy of a shipped database and deletes single
 * files from the writable directory. FindOrCopyDB returns an existing copy at once; otherwise it
 * fetches a source that is a URL by web request and copies a plain file directly. ReportDamaged
 * cuts a full path down to the part below the writable directory and passes that to
 * DamagedFileFound.
 */
#include "resources/paths/FileStrategy.h"

#include "base/Directory.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/Path.h"
#include "engine/host/Application.h"
#include "engine/host/Log.h"
#include "engine/web/WebRequest.h"
#include "resources/paths/ZpPath.h"

namespace Zeph::FileStrategy {
namespace {

using namespace Engine;

Log::FailureWarning copyFailure;

void Delete(const char* logPrefix, const String& fileName)
{
    const String path = WritableDir() + '/' + fileName;
    Log::Info(logPrefix + path);
    File::Delete(path);
}

} // namespace

const String& WritableDir()
{
    static const String directory = Application::WritablePath();
    return directory;
}

String ReadOnlyDir()
{
    return Application::ReadOnlyPath();
}

String WritableAssetBundleDir()
{
    return WritableDir() + '/' + ZpPath::AssetBundlePath;
}

String HotFixDll()
{
    return ZpPath::HotfixName;
}

String FindOrCopyDB(const String& dbName)
{
    const String source = ReadOnlyDir() + '/' + dbName;
    String target = WritableDir() + '/' + dbName;
    if (File::Exists(target))
        return target;

    Log::Info("Database not in Persistent path");
    if (source.Contains("://")) {
        Directory::Create(Path::GetDirectoryName(target));
        const WebRequest request = WebRequest::GetShipped(source);
        if (request.NetworkError())
            throw IoError(*request.NetworkError());
        File::WriteAllBytes(target, request.Data());
        return target;
    }
    try {
        Directory::Create(Path::GetDirectoryName(target));
        File::Copy(source, target);
    } catch (const IoError& error) {
        // A source that does not exist is a real failure and is passed on; after any other I/O
        // error the shipped file can stand in for the copy.
        if (!File::Exists(source))
            throw;
        copyFailure.Failed("Shipped databases are read where they are: " + error.Message());
        return source;
    }
    copyFailure.Succeeded();
    return target;
}

void ClearHotUpdateFile()
{
    Delete("delete db file: ", ZpPath::HotfixList);
}

void ClearDatabase()
{
    Delete("delete db file: ", "cfg");
}

void ClearBinaryFile(const String& fileName)
{
    Delete("delete binary file: ", fileName);
}

void ReportDamaged(StringView path)
{
    const StringView directory = WritableDir();
    // With the directory "/data", "/data/ab/x" is passed on as "ab/x". "/data/" is too short, and
    // "/data2/x" fails the test for the slash, which the length test keeps within the path.
    if (!DamagedFileFound || directory.empty() || path.size() <= directory.size() + 1 || !path.starts_with(directory) ||
        path[directory.size()] != u'/')
        return;
    DamagedFileFound(String(path.substr(directory.size() + 1)));
}

} // namespace Zeph::FileStrategy
