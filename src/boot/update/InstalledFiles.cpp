#include "boot/update/InstalledFiles.h"

#include "base/AtomicFile.h"
#include "base/BackgroundQueue.h"
#include "base/Directory.h"
#include "base/File.h"
#include "base/FileStream.h"
#include "base/Format.h"
#include "base/Path.h"
#include "boot/update/FileListJournal.h"
#include "core/diagnostics/GameLogger.h"
#include "core/helpers/GLobal.h"
#include "engine/host/Log.h"
#include "engine/host/Preferences.h"
#include "engine/host/Window.h"
#include "platform/reporting/CrashAgent.h"
#include "resources/bundles/ZpResUnit.h"
#include "resources/paths/FileStrategy.h"
#include "resources/paths/ZpPath.h"

#include <algorithm>

namespace Zeph {
namespace {

/// How many replacements one sync of the journal announces. A kill leaves at most this many entries in doubt, and
/// every one of them is a file that the patch changes anyway.
constexpr size_t DoubtsPerSync = 16;
/// Set while the update service has to be asked for every file of the patch again.
constexpr const char* RepairPendingKey = "patchRepairPending";

/// Files found damaged in this process and not stored since. No list written meanwhile names them.
std::unordered_set<String>& Damaged()
{
    static std::unordered_set<String> paths;
    return paths;
}

/// The journal of the object that is storing files, if one is; the pointer outlives moves of that object.
FileStream* liveJournal = nullptr;
/// Set when a write to that journal failed. It may have left part of a line, and a reader stops there, so nothing may
/// be appended after it: the list is written whole and a new journal begun first.
bool liveJournalTorn = false;

String ListPath()
{
    return Path::Combine(FileStrategy::WritableDir(), ZpPath::HotfixList);
}

String JournalPath()
{
    return Path::Combine(FileStrategy::WritableDir(), FileListJournal::FileName);
}

/// Gives what it wrote.
Bytes WriteList(const HotfixMetaInfo::Dictionary& entries)
{
    Bytes list;
    if (Damaged().empty()) {
        list = ToUtf8Bytes(HotfixMetaInfo::ToString(entries));
    } else {
        HotfixMetaInfo::Dictionary sound = entries;
        for (const String& path : Damaged())
            sound.Remove(path);
        list = ToUtf8Bytes(HotfixMetaInfo::ToString(sound));
    }
    File::WriteAllBytes(ListPath(), list);
    return list;
}

/// The client's own files below the writable directory, by the first segment of their paths. Phones' file systems may
/// ignore case, and there "Preferences.JSON" is the same file, so case does not count here.
bool IsClientsOwn(const String& path)
{
    if (AtomicFile::IsOwnTemporaryName(path))
        return true;
    const int slash = path.IndexOfAny("/\\");
    const String first = slash < 0 ? path : path.Substring(0, slash);
    // Also the copies that it keeps beside the file.
    const StringView preferences = Engine::Preferences::FileName;
    if (first.Length() >= std::ssize(preferences) &&
        first.Substring(0, static_cast<int>(preferences.size())).EqualsIgnoreCase(preferences))
        return true;
    return std::ranges::any_of(
        std::initializer_list<StringView>{ZpPath::HotfixList, FileListJournal::FileName,
            Engine::Window::ProgramCacheFolder, CrashAgent::ReportsFileName, GameLogger::FileName},
        [&](StringView name) { return first.EqualsIgnoreCase(name); });
}

void SetRepairPending()
{
    Engine::Preferences::SetInt(RepairPendingKey, 1);
    Engine::Log::Guard(Engine::Preferences::Save);
}

/// The paths of the files that `list`, the installed list, names and that are not as they were stored. Any thread.
std::vector<String> DamagedIn(const Bytes& list, const Bytes& shippedList, const String& directory)
{
    HotfixMetaInfo::Dictionary entries;
    try {
        entries = HotfixMetaInfo::ToDictionary(DecodeText(list));
    } catch (const Error&) {
        // The update counts it as empty anyway.
        return {};
    }
    std::optional<HotfixMetaInfo::Dictionary> shipped;
    // Whether reading the file from the read-only directory gives it.
    const auto isShipped = [&](const String& path, const HotfixMetaInfo& entry) {
        if (!shipped) {
            try {
                shipped = HotfixMetaInfo::ToDictionary(DecodeText(shippedList));
            } catch (const Error&) {
                shipped.emplace();
            }
        }
        const HotfixMetaInfo* listed = shipped->TryGet(path);
        return listed && listed->Md5() == entry.Md5();
    };
    std::vector<String> damaged;
    for (const auto& [path, entry] : entries) {
        // Earlier versions took such paths, and the digests that they listed for them may be false.
        if (InstalledFiles::Refusal(path)) {
            damaged.push_back(path);
            continue;
        }
        const std::optional<int64_t> size = File::SizeIfExists(directory + '/' + path);
        if (size ? *size != entry.Size() : !isShipped(path, entry))
            damaged.push_back(path);
    }
    return damaged;
}

/// The list with the journal applied; nothing when there is no journal that extends it, or when the list cannot be
/// read, which makes its journal worthless too.
std::optional<HotfixMetaInfo::Dictionary> WithJournal(const Bytes& list)
{
    if (!File::Exists(JournalPath()))
        return std::nullopt;
    const Bytes journal = File::ReadAllBytes(JournalPath());
    if (!FileListJournal::Extends(journal, list))
        return std::nullopt;
    try {
        HotfixMetaInfo::Dictionary entries = HotfixMetaInfo::ToDictionary(DecodeText(list));
        FileListJournal::Fold(journal, list, entries);
        return entries;
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace

String InstalledFiles::ReadListText()
{
    if (!File::Exists(ListPath()))
        return GLobal::LoadFileTextFromStreamingAssets(ZpPath::HotfixList, false).value_or("");
    const Bytes list = File::ReadAllBytes(ListPath());
    const std::optional<HotfixMetaInfo::Dictionary> entries = WithJournal(list);
    return entries ? HotfixMetaInfo::ToString(*entries) : DecodeText(list);
}

void InstalledFiles::CompactJournal()
{
    if (!File::Exists(JournalPath()))
        return;
    if (File::Exists(ListPath())) {
        // Once this list is in place the journal no longer extends it, so a kill before the deletion is harmless.
        if (const std::optional<HotfixMetaInfo::Dictionary> entries = WithJournal(File::ReadAllBytes(ListPath())))
            WriteList(*entries);
    }
    File::Delete(JournalPath());
}

void InstalledFiles::ReplaceWhatIsNoFile()
{
    const bool isJournalADirectory = Directory::Exists(JournalPath());
    const bool isJournalOdd = isJournalADirectory || File::IsSpecial(JournalPath());
    const bool isListOdd = File::IsSpecial(ListPath());
    if (!isJournalOdd && !isListOdd)
        return;
    File::WriteAllBytes(ListPath(), {});
    if (isJournalADirectory)
        Directory::Delete(JournalPath());
    else if (isJournalOdd)
        File::Delete(JournalPath());
    const String odd = isJournalOdd && isListOdd ? ListPath() + ", " + JournalPath()
        : isListOdd                              ? ListPath()
                                                 : JournalPath();
    Engine::Log::Warning("The list of installed files or its journal is not a file, and every file will be fetched "
                         "again: " +
        odd);
}

std::optional<std::future<std::vector<String>>> InstalledFiles::FindDamaged()
{
    if (!File::Exists(ListPath()))
        return std::nullopt;
    // Read here, since the shipped list may have to come through a web request.
    Bytes list = File::ReadAllBytes(ListPath());
    Bytes shipped = GLobal::LoadFileBytesFromStreamingAssets(ZpPath::HotfixList, false).value_or(Bytes());
    static BackgroundQueue queue;
    return queue.Run([list = std::move(list), shipped = std::move(shipped), directory = FileStrategy::WritableDir()] {
        return DamagedIn(list, shipped, directory);
    });
}

bool InstalledFiles::Drop(const std::vector<String>& paths)
{
    if (paths.empty())
        return false;
    HotfixMetaInfo::Dictionary entries;
    try {
        entries = HotfixMetaInfo::ToDictionary(ReadListText());
    } catch (const Error&) {
        return false;
    }
    String names;
    for (const String& path : paths) {
        if (entries.Remove(path))
            names += (names.IsEmpty() ? "" : ", ") + path;
    }
    if (names.IsEmpty())
        return false;
    // First, so that no kill can leave the entries dropped and the service not asked for them.
    SetRepairPending();
    WriteList(entries);
    File::Delete(JournalPath());
    Engine::Log::Warning("Installed files are damaged and will be fetched again: " + names);
    return true;
}

bool InstalledFiles::DropDamaged()
{
    std::optional<std::future<std::vector<String>>> search = FindDamaged();
    return search && Drop(search->get());
}

void InstalledFiles::Forget(const String& path)
{
    try {
        if (liveJournal) {
            // The object that writes the journal leaves the entry out of the list that it writes next.
            Damaged().insert(path);
            SetRepairPending();
            try {
                liveJournal->Write(AsBytes(FileListJournal::Doubt(path)));
                liveJournal->Sync();
            } catch (const Error&) {
                liveJournalTorn = true;
                throw;
            }
        } else {
            if (!File::Exists(ListPath()))
                return;
            CompactJournal();
            const HotfixMetaInfo::Dictionary entries =
                HotfixMetaInfo::ToDictionary(DecodeText(File::ReadAllBytes(ListPath())));
            if (!entries.ContainsKey(path))
                return;
            Damaged().insert(path);
            SetRepairPending();
            WriteList(entries);
        }
        Engine::Log::Warning("The damaged file \"" + path + "\" will be fetched again.");
    } catch (const Error& error) {
        Engine::Log::Warning("The damaged file \"" + path + "\" stays listed: " + error.Message());
    }
}

bool InstalledFiles::IsRepairPending()
{
    return Engine::Preferences::HasKey(RepairPendingKey);
}

void InstalledFiles::EndRepair()
{
    // A file found damaged while the update ran was not in its list of downloads.
    if (!Damaged().empty() || !IsRepairPending())
        return;
    Engine::Preferences::DeleteKey(RepairPendingKey);
    Engine::Log::Guard(Engine::Preferences::Save);
}

std::optional<String> InstalledFiles::Refusal(const String& path)
{
    if (!Path::IsContained(path))
        return "The path \"" + path + "\" leaves the writable directory.";
    if (!Path::IsPlainRelative(path))
        return "The path \"" + path + "\" has an empty or \".\" segment, and another path names its file.";
    if (IsClientsOwn(path))
        return "The path \"" + path + "\" names one of the client's own files.";
    return std::nullopt;
}

std::optional<String> InstalledFiles::Conflict(const std::vector<HotfixMetaInfo>& entries)
{
    std::unordered_map<String, String> byKey;
    for (const HotfixMetaInfo& entry : entries) {
        const String path = entry.Path().value_or("");
        const auto [found, isNew] = byKey.try_emplace(Path::FoldKey(path), path);
        if (!isNew && found->second != path)
            return "The paths \"" + found->second + "\" and \"" + path +
                "\" name one file where case and the composition of accents do not count, as on phones.";
    }
    return std::nullopt;
}

InstalledFiles::InstalledFiles()
{
    try {
        ReplaceWhatIsNoFile();
        _entries = HotfixMetaInfo::ToDictionary(ReadListText());
    } catch (const Error& error) {
        Engine::Log::Warning("The list of installed files cannot be read: " + error.Message());
    }
    // Earlier versions listed such paths side by side, and on phones only one of their digests can be true.
    std::unordered_set<String> together;
    for (const auto& [path, entry] : _entries) {
        const auto [found, isNew] = _byKey.try_emplace(Path::FoldKey(path), path);
        if (!isNew) {
            together.insert(found->second);
            together.insert(path);
        }
    }
    for (const String& path : together)
        Unlist(path);
    try {
        CompactJournal();
    } catch (const Error& error) {
        Engine::Log::Warning("The journal of installed files cannot be compacted: " + error.Message());
    }
}

InstalledFiles::InstalledFiles(InstalledFiles&&) noexcept = default;

InstalledFiles& InstalledFiles::operator=(InstalledFiles&& other) noexcept
{
    if (this == &other)
        return *this;
    CloseJournal();
    _entries = std::move(other._entries);
    _journal = std::move(other._journal);
    _doubted = std::move(other._doubted);
    _expected = std::move(other._expected);
    _expectedAt = std::move(other._expectedAt);
    return *this;
}

InstalledFiles::~InstalledFiles()
{
    CloseJournal();
}

bool InstalledFiles::Has(const HotfixMetaInfo& entry) const
{
    const String path = entry.Path().value_or("");
    const HotfixMetaInfo* installed = _entries.TryGet(path);
    return installed && installed->Md5() == entry.Md5() && !Damaged().contains(path);
}

void InstalledFiles::Expect(const std::vector<HotfixMetaInfo>& entries)
{
    _expected.clear();
    _expectedAt.clear();
    for (const HotfixMetaInfo& entry : entries) {
        _expectedAt.try_emplace(entry.Path().value_or(""), _expected.size());
        _expected.push_back(entry.Path().value_or(""));
    }
}

void InstalledFiles::Store(const HotfixMetaInfo& entry, ByteSpan data)
{
    const String name = entry.Path().value_or("");
    if (const std::optional<String> refusal = Refusal(name))
        throw ArgumentError(*refusal);
    const String path = Path::Combine(FileStrategy::WritableDir(), name);
    std::vector<String> deletions;
    const std::vector<String> going = InTheWay(name, deletions);
    if (_journal && liveJournalTorn)
        CloseJournal();
    if (!_journal)
        OpenJournal();

    // While the file changes, the list says nothing about it, nor about the files that give way to it. Were the old
    // digest to stay beside the new file, a later patch that goes back to the old one would be skipped for good.
    PutInDoubt(name, going);
    for (const String& deletion : deletions) {
        if (Directory::Exists(deletion))
            Directory::Delete(deletion);
        else
            File::Delete(deletion);
    }
    for (const String& gone : going)
        Unlist(gone);
    Directory::Create(Path::GetDirectoryName(path));

    if (File::Exists(path))
        ZpResUnit::UnloadBundleByFileName(path, false);
    File::WriteAllBytes(path, data);
    // What the check at start-up compares with.
    const HotfixMetaInfo stored = entry.WithSize(static_cast<int>(std::min<size_t>(data.size(), INT32_MAX)));
    _entries[name] = stored;
    _byKey[Path::FoldKey(name)] = name;
    _doubted.erase(name);
    Damaged().erase(name);
    // Not synced: losing the line costs a download, and the next sync or the list's own write carries it. Should it
    // fail, the file stays in doubt on disk and the store fails, so that it comes again.
    Append(FileListJournal::Stored(stored), false);
}

void InstalledFiles::SetPatchList(const std::vector<HotfixMetaInfo>& entries)
{
    _named.emplace();
    for (const HotfixMetaInfo& entry : entries)
        _named->insert(Path::FoldKey(entry.Path().value_or("")));
}

std::vector<String> InstalledFiles::InTheWay(const String& name, std::vector<String>& deletions) const
{
    const String key = Path::FoldKey(name);
    const auto isNamed = [&](const String& listedKey) { return !_named || _named->contains(listedKey); };
    std::vector<String> going;
    if (const auto found = _byKey.find(key); found != _byKey.end() && found->second != name)
        going.push_back(found->second);

    // A file where one of its directories belongs.
    const String& directory = FileStrategy::WritableDir();
    for (int slash = name.IndexOf(u"/"); slash > 0; slash = name.IndexOf(u"/", slash + 1)) {
        const String above = name.Substring(0, slash);
        if (!File::Exists(Path::Combine(directory, above)))
            continue;
        const auto found = _byKey.find(Path::FoldKey(above));
        if (found == _byKey.end())
            continue;
        if (isNamed(found->first))
            throw IoError("The installed file \"" + found->second + "\" cannot give way to a directory.");
        going.push_back(found->second);
        deletions.push_back(Path::Combine(directory, above));
    }

    // A directory where it belongs.
    const String path = Path::Combine(directory, name);
    if (Directory::Exists(path)) {
        const String below = key + '/';
        for (const auto& [listedKey, listed] : _byKey) {
            if (!listedKey.StartsWith(below))
                continue;
            if (isNamed(listedKey))
                throw IoError("The directory \"" + path + "\" holds installed files and cannot give way to a file.");
            going.push_back(listed);
        }
        deletions.push_back(path);
    }
    return going;
}

void InstalledFiles::Unlist(const String& path)
{
    _entries.Remove(path);
    if (const auto found = _byKey.find(Path::FoldKey(path)); found != _byKey.end() && found->second == path)
        _byKey.erase(found);
}

void InstalledFiles::Commit()
{
    if (!_journal)
        return;
    try {
        WriteList(_entries);
        // The journal extends the old list only; whatever becomes of the file, it is no longer in force.
        CloseJournal();
        _doubted.clear();
        liveJournalTorn = false;
        File::Delete(JournalPath());
    } catch (const Error& error) {
        Engine::Log::Warning("The list of installed files stays in its journal: " + error.Message());
    }
}

void InstalledFiles::OpenJournal()
{
    // A journal of an earlier process, or one that a failed write tore, is either in `_entries` already or of no list
    // that is still there. The entries that it put in doubt are of files that are still as listed.
    CompactJournal();
    const Bytes list = WriteList(_entries);
    {
        AtomicFile journal(JournalPath());
        journal.Write(AsBytes(FileListJournal::Header(list)));
        journal.Commit();
    }
    _journal = std::make_unique<FileStream>(JournalPath(), FileStream::Mode::Append);
    liveJournal = _journal.get();
    liveJournalTorn = false;
    _doubted.clear();
}

void InstalledFiles::CloseJournal()
{
    if (_journal && _journal.get() == liveJournal)
        liveJournal = nullptr;
    _journal.reset();
}

void InstalledFiles::PutInDoubt(const String& path, const std::vector<String>& alsoGoing)
{
    std::vector<String> doubts;
    for (const String& listed : alsoGoing) {
        if (!_doubted.contains(listed) && std::ranges::find(doubts, listed) == doubts.end())
            doubts.push_back(listed);
    }
    if (!_entries.ContainsKey(path) || _doubted.contains(path)) {
        if (doubts.empty())
            return;
    } else {
        doubts.push_back(path);
    }
    const auto found = _expectedAt.find(path);
    for (size_t i = found == _expectedAt.end() ? _expected.size() : found->second + 1;
         i < _expected.size() && doubts.size() < DoubtsPerSync; ++i) {
        if (_entries.ContainsKey(_expected[i]) && !_doubted.contains(_expected[i]) &&
            std::ranges::find(doubts, _expected[i]) == doubts.end())
            doubts.push_back(_expected[i]);
    }
    std::string records;
    for (const String& doubt : doubts)
        records += FileListJournal::Doubt(doubt);
    // Synced before the file changes, so that no kill can leave the old digest beside the new file. Only what is on
    // the device counts as in doubt: a store whose record failed fails before its file changes.
    Append(records, true);
    _doubted.insert(doubts.begin(), doubts.end());
}

void InstalledFiles::Append(const std::string& records, bool sync)
{
    try {
        _journal->Write(AsBytes(records));
        if (sync)
            _journal->Sync();
    } catch (const Error&) {
        liveJournalTorn = true;
        throw;
    }
}

} // namespace Zeph
