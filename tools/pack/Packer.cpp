/*
 * Turns the content into a map from output path to bytes and brings the directory into line with
 * it. The whole map and the file list are built in memory first, so that bad content throws before
 * the disk is touched. Then outputs of the former run are deleted, changed files are written, and
 * the new list comes last. The former list is what tells which files to delete, so it must be read
 * before it is replaced.
 */
#include "Packer.h"

#include "BundlePlan.h"
#include "base/Crypto.h"
#include "base/Directory.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/Format.h"
#include "base/Hex.h"
#include "base/Path.h"
#include "base/ZipWriter.h"
#include "engine/assets/BuiltInAssets.h"
#include "resources/bundles/ZpResData.h"
#include "resources/paths/ZpPath.h"

namespace Zeph::Pack {
namespace {

/// By path in the read-only directory.
using Outputs = std::map<String, Bytes>;

void AddTo(ZipWriter& archive, const AssetFile& file)
{
    // Compressing these again would only slow their loading.
    const bool isCompressed = String(".png.jpg.ogg").Contains(Path::GetExtension(file.EntryName).ToLower());
    archive.Add(file.EntryName, File::ReadAllBytes(file.Source),
        isCompressed ? ZipWriter::Method::Store : ZipWriter::Method::Deflate);
    // The ".meta" file travels in the same archive, right beside its asset's entry name.
    if (const std::optional<String> meta = file.MetaSource())
        archive.Add(file.EntryName + ".meta", File::ReadAllBytes(*meta));
}

void AddBundle(Outputs& outputs, const String& name, const ZipWriter& archive)
{
    Bytes bytes = ToUtf8Bytes("ZEPHBNDL");
    // The zip starts at the offset that belongs to the name, and resize fills the gap with zeros:
    // an offset of 20 leaves 12 of them after the 8-byte mark.
    bytes.resize(ZpResData::GetHeadOffset(name));
    const Bytes zip = archive.ToBytes();
    bytes.insert(bytes.end(), zip.begin(), zip.end());
    // The path may be taken by a plain file, which UpdatableFiles adds before the bundles. Plain
    // assignment would replace it silently.
    if (!outputs.emplace(Format("{0}/{1}{2}", ZpPath::AssetBundlePath, name, ZpResData::BundleSuffix), std::move(bytes))
             .second)
        throw InvalidDataError(Format("The bundle name \"{0}\" is taken.", name));
}

/// The files that hot updates may replace.
Outputs UpdatableFiles(const Content& content)
{
    Outputs outputs;
    for (const auto& [path, source] : content.Files)
        outputs[path] = File::ReadAllBytes(source);

    const BundlePlan plan(content);
    for (const auto& [name, files] : plan.Bundles()) {
        ZipWriter archive;
        for (const AssetFile* file : files)
            AddTo(archive, *file);
        AddBundle(outputs, name, archive);
    }
    ZipWriter manifest;
    manifest.Add(String(ZpResData::ManifestName) + ".asset", ToUtf8Bytes(ToJsonText(plan.Manifest())));
    // The manifest is packed like a bundle, so a bundle that already has its name makes this
    // throw.
    AddBundle(outputs, ZpResData::ManifestName, manifest);
    return outputs;
}

// Each line has path, MD5 in hex and size in bytes, split by '|'. The map's order keeps the list
// the same for the same outputs.
String FileList(const Outputs& outputs)
{
    String list;
    for (const auto& [path, bytes] : outputs) {
        if (path.IndexOfAny(" \t\r\n|") >= 0 || !Path::IsContained(path))
            throw InvalidDataError(
                Format("\"{0}\" cannot stand in the file list: it has a blank, a '|' or a \"..\".", path));
        list += Format("{0}|{1}|{2}\n", path, Hex::Encode(Crypto::Md5(bytes)), bytes.size());
    }
    return list;
}

// Deletes what the former list names and this run no longer makes. Without a former list nothing
// is deleted, so files of other origin stay.
void DeleteFormerOutputs(const String& directory, const Outputs& outputs)
{
    const String list = Path::Combine(directory, ZpPath::HotfixList);
    if (!File::Exists(list))
        return;
    for (const String& line : File::ReadAllText(list).Split('\n')) {
        const String path = line.Split('|').front();
        // The list comes from the disk, so its paths are checked again before anything is deleted.
        if (Path::IsContained(path) && !outputs.contains(path))
            File::Delete(Path::Combine(directory, path));
    }
}

// An unchanged file is not touched and keeps its modification time.
void WriteIfChanged(const String& path, const Bytes& bytes)
{
    if (File::Exists(path) && File::ReadAllBytes(path) == bytes)
        return;
    Directory::Create(Path::GetDirectoryName(path));
    File::WriteAllBytes(path, bytes);
}

} // namespace

void WriteReadOnlyDirectory(const Content& content, const String& directory)
{
    Outputs outputs = UpdatableFiles(content);
    // The list is made before the built-in bundle and the settings join the outputs. Both are thus
    // written but not listed, and hot updates do not cover them.
    const String list = FileList(outputs);

    ZipWriter builtIn;
    for (const auto& [name, file] : content.BuiltIn)
        AddTo(builtIn, file);
    outputs[Engine::BuiltInAssets::BundleFileName] = builtIn.ToBytes();
    outputs["settings.json"] = ToUtf8Bytes(ToJsonText(content.Settings, 2) + '\n');

    DeleteFormerOutputs(directory, outputs);
    for (const auto& [path, bytes] : outputs)
        WriteIfChanged(Path::Combine(directory, path), bytes);
    // If a write above throws, the former list is still in place for the next run to clean up by.
    File::WriteAllText(Path::Combine(directory, ZpPath::HotfixList), list);
}

} // namespace Zeph::Pack
