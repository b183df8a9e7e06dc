#pragma once

#include <string>

namespace Zeph::Testing {

/// The root of the source tree.
std::string SourceDir();

/// The root of the build tree that this program belongs to.
std::string BuildDir();

/// A new, empty directory that is removed with all it holds when this object ends.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return _path; }

    /// The path of `name` inside the directory.
    std::string operator/(const std::string& name) const { return _path + "/" + name; }

    /// Writes a file inside the directory, making its folders, and returns its path.
    std::string Write(const std::string& name, const std::string& content) const;

private:
    std::string _path;
};

} // namespace Zeph::Testing
