#pragma once

#include "support/Paths.h"

#include <gtest/gtest.h>

namespace Zeph::Testing {

/// A small file system of its own (tmpfs) on a folder, as a phone's storage can be: full, or read-only. It is
/// unmounted when this object ends. Mounting takes root; without it Problem() says what stood in the way, and the test
/// skips with SKIP_UNLESS_MOUNTED.
class SmallDisk {
public:
    /// `folder` must exist; what is in it is hidden while the disk is mounted.
    explicit SmallDisk(std::string folder, size_t bytes = 1 << 20);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    /// Empty once mounted.
    const std::string& Problem() const { return _problem; }
    const std::string& Folder() const { return _folder; }

    /// Takes up every free byte with the file "filler", so that the next write of a byte fails.
    void Fill() const;
    /// Gives the room back.
    void Free() const;
    void SetReadOnly(bool readOnly) const;

private:
    std::string _folder;
    size_t _size = 0;
    std::string _problem;
};

#define SKIP_UNLESS_MOUNTED(disk)                                                                                      \
    if (!(disk).Problem().empty())                                                                                     \
    GTEST_SKIP() << "Needs a file system of its own: " << (disk).Problem()

} // namespace Zeph::Testing
