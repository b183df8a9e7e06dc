#pragma once

#include "base/Bytes.h"

#include <optional>

/// The fixed names of the hot-update set, and files that a writable copy may shadow. Main thread only.
namespace Zeph::ZpPath {

constexpr StringView HotfixName = u"__Scripts";
constexpr StringView HotfixDll = u"__Scripts.dll";
constexpr StringView HotfixPdb = u"__Scripts.pdb";
constexpr StringView HotfixList = u"_files.txt";
constexpr StringView AssetBundlePath = u"AssetBundle";

/// Both give nothing for an empty name. The first creates the writable directory.
std::optional<String> GetWritePath(const String& fileName);
std::optional<String> GetReadPath(const String& fileName);

/// The writable copy if there is one; otherwise see ZpPathInternal::ReadAllBytesFromReadPath.
std::optional<Bytes> ReadAllBytes(const String& fileName);

} // namespace Zeph::ZpPath
