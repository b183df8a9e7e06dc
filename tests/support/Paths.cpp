/*
 * Supplies the directories set at build time and gives tests a scratch directory that exists as
 * long as its TempDir.
 */
#include "support/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Zeph::Testing {

std::string SourceDir()
{
    return ZEPH_SOURCE_DIR;
}

std::string BuildDir()
{
    return ZEPH_BUILD_DIR;
}

TempDir::TempDir() : _path(std::filesystem::temp_directory_path() / "zeph-XXXXXX")
{
    // Replaces the X characters in place, so _path then names the real directory.
    if (!mkdtemp(_path.data()))
        throw std::runtime_error("Can't make the directory " + _path);
}

TempDir::~TempDir()
{
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string TempDir::Write(const std::string& name, const std::string& content) const
{
    const std::filesystem::path path = *this / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!file.write(content.data(), std::ssize(content)).flush())
        throw std::runtime_error("Can't write " + path.string());
    return path;
}

} // namespace Zeph::Testing
