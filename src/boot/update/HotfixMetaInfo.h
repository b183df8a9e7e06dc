#pragma once

#include "base/OrderedDictionary.h"
#include "base/String.h"

#include <optional>

namespace Zeph {

/// One line of a "_files.txt", "path|md5|size", and the readers and writers of such lists. Any thread.
///
/// The readers drop blanks, tabs and carriage returns wherever they stand. A size that is no 32-bit number, as on an
/// empty line, throws a format or overflow error.
class HotfixMetaInfo {
public:
    using Dictionary = OrderedDictionary<String, HotfixMetaInfo>;

    static std::vector<HotfixMetaInfo> ToList(const String& text);
    /// Throws an argument error for a path that is missing or listed twice.
    static Dictionary ToDictionary(const String& text);
    static String ToString(const std::vector<HotfixMetaInfo>& entries);
    static String ToString(const Dictionary& entries);

    /// Below the patch's URL and the writable directory. Unset for a line without any '|'.
    const std::optional<String>& Path() const { return _path; }
    /// Unset for a line with fewer than two.
    const std::optional<String>& Md5() const { return _md5; }
    /// In a patch's list only for showing progress; in the installed list the size of the bytes stored, which start-up
    /// compares with the file.
    int Size() const { return _size; }

    String ToString() const;
    /// The same entry with another size, such as that of the bytes stored.
    HotfixMetaInfo WithSize(int size) const;

private:
    void AppendLine(String& text) const;

    std::optional<String> _path;
    std::optional<String> _md5;
    int _size = 0;
};

} // namespace Zeph
