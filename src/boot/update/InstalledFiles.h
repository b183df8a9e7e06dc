#pragma once

#include "base/Bytes.h"
#include "boot/update/HotfixMetaInfo.h"

#include <future>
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
///
/// A file that is damaged after it was stored loses its entry, so that the next update fetches it again: at start-up
/// when its metadata shows it (FindDamaged), and when a reader fails to open it (Forget). The entry of a stored file
/// keeps the size of the bytes stored, whatever the patch's list said.
class InstalledFiles {
public:
    /// The list in the writable directory with its journal applied, else the shipped one, else an empty text.
    static String ReadListText();
    /// Writes the journal into the list, or drops it when it belongs to no list that is still there. Throws when the
    /// files cannot be written.
    static void CompactJournal();
    /// A FIFO or a device in place of the list, or anything but a file in place of its journal, is none of ours, and
    /// whatever the journal said is lost: it gives way to an empty list, with one warning, so that every file is
    /// fetched again. Throws when the list cannot be written.
    static void ReplaceWhatIsNoFile();

    /// Starts looking for the files that are not as they were stored: missing, unless the shipped list has the same
    /// file, not a file, or of another size. Looks at metadata only, so an overwrite of equal length goes unnoticed
    /// until a reader fails to open the file. The look runs on a thread of its own, since it takes a moment per entry;
    /// nothing when no file has been stored. Throws when the lists cannot be read.
    static std::optional<std::future<std::vector<String>>> FindDamaged();
    /// Drops the entries of these files, and gives whether the list had any. Throws when it cannot be written.
    static bool Drop(const std::vector<String>& paths);
    /// Both at once.
    static bool DropDamaged();
    /// Drops the entry of a file below the writable directory that turned out damaged when it was opened, if the list
    /// has one, also while an update is storing files. Logs a failure instead of throwing, since any reader may call
    /// it.
    static void Forget(const String& path);
    /// Whether entries have been dropped since the last update that went through: the update service must then be
    /// asked for everything again, as the installed version would be.
    static bool IsRepairPending();
    static void EndRepair();
    /// Why a patch may not deliver a file to this path below the writable directory: one that leaves it, that has
    /// another spelling ("a//b", "./a"), or that names one of the client's own files. Nothing for a path that it may.
    static std::optional<String> Refusal(const String& path);
    /// Why a patch's list cannot be installed: it names two paths that are one file where case and the composition of
    /// accented letters do not count, as on phones. Nothing for a list that can be.
    static std::optional<String> Conflict(const std::vector<HotfixMetaInfo>& entries);

    /// A list that cannot be read counts as empty, so that everything is downloaded again. A journal is compacted
    /// first, as far as that works.
    InstalledFiles();
    InstalledFiles(InstalledFiles&&) noexcept;
    InstalledFiles& operator=(InstalledFiles&&) noexcept;
    ~InstalledFiles();

    /// Whether the list has the entry's path with the same digest.
    bool Has(const HotfixMetaInfo& entry) const;
    /// Whether the list has an entry of this path, whatever its digest.
    bool Lists(const String& path) const { return _entries.ContainsKey(path); }

    /// The patch's whole list. A listed file that it no longer names gives way, with its entry, when a file of the
    /// patch needs its place; until this is called, every listed file counts as named.
    void SetPatchList(const std::vector<HotfixMetaInfo>& entries);
    /// The files that are about to be stored, in order. It lets one sync of the journal serve several of them.
    void Expect(const std::vector<HotfixMetaInfo>& entries);
    /// Puts the file into the writable directory, and then records it. A directory in its place goes, unless a listed
    /// file that the patch still names lies in it, and so does such a file in the place of one of its directories.
    /// The entries of other paths that lead to the same file on phones go too. Throws for a path that Refusal refuses,
    /// and when the file or the list cannot be written.
    void Store(const HotfixMetaInfo& entry, ByteSpan data);
    /// Writes the whole list and drops the journal; a failure is logged and leaves the journal in force.
    void Commit();

private:
    void OpenJournal();
    void CloseJournal();
    /// The listed paths that must go before `name` can be stored, and the files that must be deleted for it.
    std::vector<String> InTheWay(const String& name, std::vector<String>& deletions) const;
    void PutInDoubt(const String& path, const std::vector<String>& alsoGoing);
    void Unlist(const String& path);
    /// Throws when the journal cannot take the records, after which nothing is appended to it.
    void Append(const std::string& records, bool sync);

    HotfixMetaInfo::Dictionary _entries;
    /// The listed paths by their fold keys (Path::FoldKey); one each, once the constructor is done.
    std::unordered_map<String, String> _byKey;
    /// The fold keys of the patch's paths, once it is known.
    std::optional<std::unordered_set<String>> _named;
    /// Null while no journal of this object's is open.
    std::unique_ptr<FileStream> _journal;
    /// Entries that the journal has put in doubt and that have not been stored since.
    std::unordered_set<String> _doubted;
    std::vector<String> _expected;
    std::unordered_map<String, size_t> _expectedAt;
};

} // namespace Zeph
