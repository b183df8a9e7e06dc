#include "scripthost/loaders/DllLoader.h"

#include "base/File.h"
#include "engine/assets/TextAsset.h"
#include "resources/ZPResources.h"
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

void UseFile(String path)
{
    overridingFile = std::move(path);
}

} // namespace Zeph::DllLoader
