#pragma once

#include "base/Bytes.h"
#include "boot/update/HotfixMetaInfo.h"

namespace Zeph {

/// The content files that the app has, and their list. Whenever the process is killed, each file is a whole old or a
/// whole new one, and the list names no digest that its file lacks. Main thread only.
class InstalledFiles {
public:
    /// The list in the writable directory, else the shipped one, else an empty text.
    static String ReadListText();

    /// A list that cannot be read counts as empty, so that everything is downloaded again.
    InstalledFiles();

    /// Whether the list has the entry's path with the same digest.
    bool Has(const HotfixMetaInfo& entry) const;

    /// Puts the file into the writable directory, and then records it. Throws for a path that would leave the
    /// directory, and when the file or the list cannot be written.
    void Store(const HotfixMetaInfo& entry, ByteSpan data);

private:
    HotfixMetaInfo::Dictionary _entries;
};

} // namespace Zeph
