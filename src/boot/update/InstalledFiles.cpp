#include "boot/update/InstalledFiles.h"

#include "base/AtomicFile.h"
#include "base/Directory.h"
#include "base/File.h"
#include "base/FileStream.h"
#include "base/Path.h"
#include "boot/update/FileListJournal.h"
#include "core/helpers/GLobal.h"
#include "engine/host/Log.h"
#include "resources/bundles/ZpResUnit.h"
#include "resources/paths/FileStrategy.h"
#include "resources/paths/ZpPath.h"

namespace Zeph {
namespace {

/// How many replacements one sync of the journal announces. A kill leaves at most this many entries in doubt, and
/// every one of them is a file that the patch changes anyway.
constexpr size_t DoubtsPerSync = 16;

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
    Bytes list = ToUtf8Bytes(HotfixMetaInfo::ToString(entries));
    File::WriteAllBytes(ListPath(), list);
    return list;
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

InstalledFiles::InstalledFiles()
{
    try {
        _entries = HotfixMetaInfo::ToDictionary(ReadListText());
    } catch (const Error& error) {
        Engine::Log::Warning("The list of installed files cannot be read: " + error.Message());
    }
    try {
        CompactJournal();
    } catch (const Error& error) {
        Engine::Log::Warning("The journal of installed files cannot be compacted: " + error.Message());
    }
}

InstalledFiles::InstalledFiles(InstalledFiles&&) noexcept = default;
InstalledFiles& InstalledFiles::operator=(InstalledFiles&&) noexcept = default;
InstalledFiles::~InstalledFiles() = default;

bool InstalledFiles::Has(const HotfixMetaInfo& entry) const
{
    const HotfixMetaInfo* installed = _entries.TryGet(entry.Path().value_or(""));
    return installed && installed->Md5() == entry.Md5();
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
    if (!Path::IsContained(name))
        throw ArgumentError("The path \"" + name + "\" leaves the writable directory.");
    const String path = Path::Combine(FileStrategy::WritableDir(), name);
    Directory::Create(Path::GetDirectoryName(path));
    if (!_journal)
        OpenJournal();

    // While the file changes, the list says nothing about it. Were the old digest to stay beside the new file, a later
    // patch that goes back to the old one would be skipped for good.
    if (_entries.ContainsKey(name) && !_doubted.contains(name))
        PutInDoubt(name);

    if (File::Exists(path))
        ZpResUnit::UnloadBundleByFileName(path, false);
    File::WriteAllBytes(path, data);
    _entries[name] = entry;
    _doubted.erase(name);
    // Not synced: losing the line costs a download, and the next sync or the list's own write carries it.
    _journal->Write(AsBytes(FileListJournal::Stored(entry)));
}

void InstalledFiles::Commit()
{
    if (!_journal)
        return;
    try {
        WriteList(_entries);
        // The journal extends the old list only; whatever becomes of the file, it is no longer in force.
        _journal.reset();
        _doubted.clear();
        File::Delete(JournalPath());
    } catch (const Error& error) {
        Engine::Log::Warning("The list of installed files stays in its journal: " + error.Message());
    }
}

void InstalledFiles::OpenJournal()
{
    // A journal of an earlier process is either in `_entries` already or of no list that is still there.
    CompactJournal();
    const Bytes list = WriteList(_entries);
    {
        AtomicFile journal(JournalPath());
        journal.Write(AsBytes(FileListJournal::Header(list)));
        journal.Commit();
    }
    _journal = std::make_unique<FileStream>(JournalPath(), FileStream::Mode::Append);
}

void InstalledFiles::PutInDoubt(const String& path)
{
    std::string records = FileListJournal::Doubt(path);
    _doubted.insert(path);
    const auto found = _expectedAt.find(path);
    size_t count = 1;
    for (size_t i = found == _expectedAt.end() ? _expected.size() : found->second + 1;
         i < _expected.size() && count < DoubtsPerSync; ++i) {
        if (_entries.ContainsKey(_expected[i]) && _doubted.insert(_expected[i]).second) {
            records += FileListJournal::Doubt(_expected[i]);
            ++count;
        }
    }
    // Synced before the file changes, so that no kill can leave the old digest beside the new file.
    _journal->Write(AsBytes(records));
    _journal->Sync();
}

} // namespace Zeph
