#pragma once

#include "base/Bytes.h"
#include "boot/update/HotfixMetaInfo.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace Zeph {

class FileStream;

/// The content files that the app has, and their list. Whenever the process is killed, each file is a whole old or a
/// whole new one, and the list names no digest that its file lacks. Main thread only.
///
/// Storing a file appends to a journal beside the list (see FileListJournal), so that it costs the same whatever the
/// length of the list; Commit writes the list whole and drops the journal.
class InstalledFiles {
public:
    /// The list in the writable directory with its journal applied, else the shipped one, else an empty text.
    static String ReadListText();
    /// Writes the journal into the list, or drops it when it belongs to no list that is still there. Throws when the
    /// files cannot be written.
    static void CompactJournal();

    /// A list that cannot be read counts as empty, so that everything is downloaded again. A journal is compacted
    /// first, as far as that works.
    InstalledFiles();
    InstalledFiles(InstalledFiles&&) noexcept;
    InstalledFiles& operator=(InstalledFiles&&) noexcept;
    ~InstalledFiles();

    /// Whether the list has the entry's path with the same digest.
    bool Has(const HotfixMetaInfo& entry) const;

    /// The files that are about to be stored, in order. It lets one sync of the journal serve several of them.
    void Expect(const std::vector<HotfixMetaInfo>& entries);
    /// Puts the file into the writable directory, and then records it. Throws for a path that would leave the
    /// directory, and when the file or the list cannot be written.
    void Store(const HotfixMetaInfo& entry, ByteSpan data);
    /// Writes the whole list and drops the journal; a failure is logged and leaves the journal in force.
    void Commit();

private:
    void OpenJournal();
    void PutInDoubt(const String& path);

    HotfixMetaInfo::Dictionary _entries;
    /// Null while no journal of this object's is open.
    std::unique_ptr<FileStream> _journal;
    /// Entries that the journal has put in doubt and that have not been stored since.
    std::unordered_set<String> _doubted;
    std::vector<String> _expected;
    std::unordered_map<String, size_t> _expectedAt;
};

} // namespace Zeph
