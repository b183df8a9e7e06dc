/*
 * Lists, creates and deletes directories through std::filesystem and reports failures as IoError
 * classes. Both listings share one walk that differs only in the kind of entry it keeps.
 */
#include "base/Directory.h"

#include "base/Error.h"
#include "base/FileStream.h"
#include "base/Path.h"

#include <algorithm>
#include <filesystem>

namespace Zeph::Directory {
namespace {

namespace fs = std::filesystem;

std::vector<String> ListEntries(const String& path, Search search, bool directories)
{
    if (!Exists(path))
        throw DirectoryNotFoundError("Could not find the directory \"" + path + '"');
    std::vector<String> paths;
    try {
        for (fs::recursive_directory_iterator entry(Path::ToNative(path)), end; entry != end; ++entry) {
            // This holds only for the iterator's next step, so it is set again at each entry;
            // without it the walk would enter the subdirectories.
            if (search == Search::TopOnly)
                entry.disable_recursion_pending();
            if (directories ? entry->is_directory() : entry->is_regular_file())
                paths.emplace_back(entry->path().native());
        }
    } catch (const fs::filesystem_error& error) {
        ThrowIoError("list", path, error.code().value());
    }
    // The iterator's order is unspecified, so the sort makes listings repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace

bool Exists(const String& path)
{
    std::error_code ignored;
    // A null character would end the path early in the system call, which would then test a
    // different path.
    return !path.Contains(u'\0') && fs::is_directory(path.ToUtf8(), ignored);
}

void Create(const String& path)
{
    std::error_code error;
    fs::create_directories(Path::ToNative(path), error);
    if (error)
        ThrowIoError("create", path, error.value());
}

void Delete(const String& path)
{
    // This also leaves a regular file at the path alone, which remove_all would delete.
    if (!Exists(path))
        return;
    std::error_code error;
    fs::remove_all(Path::ToNative(path), error);
    if (error)
        ThrowIoError("delete", path, error.value());
}

std::vector<String> GetFiles(const String& path, Search search)
{
    return ListEntries(path, search, false);
}

std::vector<String> GetDirectories(const String& path, Search search)
{
    return ListEntries(path, search, true);
}

} // namespace Zeph::Directory
