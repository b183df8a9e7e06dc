#include "boot/update/InstalledFiles.h"

#include "base/Directory.h"
#include "base/File.h"
#include "base/Path.h"
#include "core/helpers/GLobal.h"
#include "engine/host/Log.h"
#include "resources/bundles/ZpResUnit.h"
#include "resources/paths/FileStrategy.h"
#include "resources/paths/ZpPath.h"

namespace Zeph {
namespace {

String ListPath()
{
    return Path::Combine(FileStrategy::WritableDir(), ZpPath::HotfixList);
}

void WriteList(const HotfixMetaInfo::Dictionary& entries)
{
    File::WriteAllText(ListPath(), HotfixMetaInfo::ToString(entries));
}

} // namespace

String InstalledFiles::ReadListText()
{
    if (File::Exists(ListPath()))
        return File::ReadAllText(ListPath());
    return GLobal::LoadFileTextFromStreamingAssets(ZpPath::HotfixList, false).value_or("");
}

InstalledFiles::InstalledFiles()
{
    try {
        _entries = HotfixMetaInfo::ToDictionary(ReadListText());
    } catch (const Error& error) {
        Engine::Log::Warning("The list of installed files cannot be read: " + error.Message());
    }
}

bool InstalledFiles::Has(const HotfixMetaInfo& entry) const
{
    const HotfixMetaInfo* installed = _entries.TryGet(entry.Path().value_or(""));
    return installed && installed->Md5() == entry.Md5();
}

void InstalledFiles::Store(const HotfixMetaInfo& entry, ByteSpan data)
{
    const String name = entry.Path().value_or("");
    if (!Path::IsContained(name))
        throw ArgumentError("The path \"" + name + "\" leaves the writable directory.");
    const String path = Path::Combine(FileStrategy::WritableDir(), name);
    Directory::Create(Path::GetDirectoryName(path));

    // While the file changes, the list says nothing about it. Were the old digest to stay beside the new file, a later
    // patch that goes back to the old one would be skipped for good.
    HotfixMetaInfo::Dictionary others = _entries;
    if (others.Remove(name))
        WriteList(others);

    if (File::Exists(path))
        ZpResUnit::UnloadBundleByFileName(path, false);
    File::WriteAllBytes(path, data);
    _entries[name] = entry;
    WriteList(_entries);
}

} // namespace Zeph
