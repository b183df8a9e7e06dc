#pragma once

#include "base/Bytes.h"

#include <optional>
#include <vector>

/// The fixed names of the hot-update set, and files that a writable copy may shadow. Main thread only.
namespace Zeph::ZpPath {

constexpr StringView HotfixName = u"__Scripts";
constexpr StringView HotfixDll = u"__Scripts.dll";
constexpr StringView HotfixPdb = u"__Scripts.pdb";
constexpr StringView HotfixList = u"_files.txt";
constexpr StringView AssetBundlePath = u"AssetBundle";
/// The text asset that holds the debug symbols of the assembly HotfixName, which the packer puts beside it.
constexpr StringView HotfixSymbolsName = u"__ScriptsSymbols";

/// The files in which compilers leave an assembly's debug symbols: mcs appends ".mdb", others change ".dll" to ".pdb".
inline std::vector<String> SymbolFilesOf(const String& assemblyPath)
{
    std::vector<String> files = {assemblyPath + ".mdb"};
    if (assemblyPath.EndsWith(".dll"))
        files.push_back(assemblyPath.Substring(0, assemblyPath.Length() - 4) + ".pdb");
    return files;
}

/// Both give nothing for an empty name. The first creates the writable directory.
std::optional<String> GetWritePath(const String& fileName);
std::optional<String> GetReadPath(const String& fileName);

/// The writable copy if there is one; otherwise see ZpPathInternal::ReadAllBytesFromReadPath.
std::optional<Bytes> ReadAllBytes(const String& fileName);

} // namespace Zeph::ZpPath
