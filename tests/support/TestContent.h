#pragma once

#include "support/Paths.h"

namespace Zeph::Testing {

/// The read-only directory that the build packs from content/. A test program that uses it NEEDS packed_content.
std::string PackedContentDir();

/// Content that a test writes itself and packs with the real tool. A test program that uses it NEEDS zeph-pack.
/// Making one gives the app new, empty read-only and writable directories.
class TestContent {
public:
    TestContent();

    /// Adds a file by its path in a content folder, such as "UI/Hint.prefab".
    void Add(const std::string& path, const std::string& content) const { _folder.Write("content/" + path, content); }
    void Remove(const std::string& path) const;

    /// Packs what was added. A failure throws with the tool's message.
    void Pack() const { PackInto(ReadOnlyDir()); }
    /// The same, laid over the project's own content.
    void PackWithProjectContent() const { PackInto(ReadOnlyDir(), "'" + SourceDir() + "/content'"); }
    void PackInto(const std::string& directory, const std::string& arguments = "") const;

    std::string ReadOnlyDir() const { return _folder / "app"; }
    std::string WritableDir() const { return _folder / "data"; }
    const TempDir& Folder() const { return _folder; }

private:
    TempDir _folder;
};

} // namespace Zeph::Testing
