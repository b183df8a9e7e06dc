#include "scripthost/loaders/DllLoader.h"

#include "base/File.h"

namespace Zeph::DllLoader {
namespace {

String overridingFile;

} // namespace

Bytes LoadDll()
{
    return File::ReadAllBytes(overridingFile);
}

void UseFile(String path)
{
    overridingFile = std::move(path);
}

} // namespace Zeph::DllLoader
