/*
 * Gets the script assembly and its debug symbols as bytes. A path set by UseFile wins for both, so
 * symbols from the packed asset are never paired with an assembly from disk; while it is empty,
 * both come from text assets, which are unloaded as soon as their bytes are taken.
 */
#include "scripthost/loaders/DllLoader.h"

#include "base/File.h"
#include "engine/assets/TextAsset.h"
#include "resources/ZPResources.h"
#include "resources/bundles/ZpResData.h"
#include "resources/bundles/ZpResUnit.h"
#include "resources/paths/ZpPath.h"

namespace Zeph::DllLoader {
namespace {

String overridingFile;

} // namespace

Bytes LoadDll()
{
    if (!overridingFile.IsEmpty())
        return File::ReadAllBytes(overridingFile);
    Bytes bytes = ZPResources::Load<Engine::TextAsset>(ZpPath::HotfixName, true)->Data();
    ZPResources::Unload(ZpPath::HotfixName);
    return bytes;
}

Bytes LoadPdb()
{
    if (!overridingFile.IsEmpty()) {
        // The first candidate that exists wins; one that is absent is no fault.
        for (const String& file : ZpPath::SymbolFilesOf(overridingFile)) {
            if (File::Exists(file))
                return File::ReadAllBytes(file);
        }
        return {};
    }
    // Not through ZPResources, which reports every asset that it misses, and most games ship no symbols.
    const String key = ZpResData::GetToLowerAssetName(ZpPath::HotfixSymbolsName);
    const auto symbols = ZpResUnit::Load(key, Engine::ClassOf<Engine::TextAsset>(), false).As<Engine::TextAsset>();
    if (!symbols)
        return {};
    Bytes bytes = symbols->Data();
    ZPResources::Unload(ZpPath::HotfixSymbolsName);
    return bytes;
}

void UseFile(String path)
{
    overridingFile = std::move(path);
}

} // namespace Zeph::DllLoader
