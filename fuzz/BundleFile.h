#pragma once

// What the bundle fuzzers share: a bundle file made from fuzzer bytes, and a pass that imports all of it.

#include "base/Error.h"
#include "base/Path.h"
#include "base/ZipArchive.h"
#include "engine/assets/AssetBundle.h"
#include "engine/host/Frame.h"
#include "engine/reflect/ClassOf.h"
#include "engine/reflect/Registry.h"
#include "engine/render/texture/Sprite.h"
#include "resources/Bindings.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <zlib.h>

namespace Zeph::Fuzz {

/// The engine's classes and those of the resources, whose manifest is a bundle file too.
inline void RegisterOnce()
{
    static const bool registered = (Engine::Registry::Global().Include(RegisterResourcesBindings), true);
    (void)registered;
}

/// A file of this process that the bytes are written to, because bundles are opened by path. It goes at exit.
inline std::string WriteBundleFile(const std::string& bytes)
{
    // Plain characters, which outlive the handler that removes the file.
    static char path[64];
    if (!path[0]) {
        std::snprintf(path, sizeof path, "/tmp/zeph-fuzz-%d.zbundle", static_cast<int>(getpid()));
        std::atexit([] { std::remove(path); });
    }
    FILE* file = std::fopen(path, "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return path;
}

/// A zip archive that stores `files` (name, content) uncompressed.
inline std::string StoredZip(const std::vector<std::pair<std::string, std::string>>& files)
{
    std::string archive, directory;
    const auto put = [](std::string& out, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out += static_cast<char>(value >> (8 * i));
    };
    for (const auto& [name, content] : files) {
        const auto offset = static_cast<uint32_t>(archive.size());
        const auto crc = static_cast<uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size())));
        const auto size = static_cast<uint32_t>(content.size());
        const auto nameSize = static_cast<uint32_t>(name.size());
        put(archive, 0x04034b50, 4);
        put(archive, 20, 2), put(archive, 0, 2), put(archive, 0, 2), put(archive, 0, 4);
        put(archive, crc, 4), put(archive, size, 4), put(archive, size, 4);
        put(archive, nameSize, 2), put(archive, 0, 2);
        archive += name + content;
        put(directory, 0x02014b50, 4);
        put(directory, 20, 2), put(directory, 20, 2), put(directory, 0, 2), put(directory, 0, 2), put(directory, 0, 4);
        put(directory, crc, 4), put(directory, size, 4), put(directory, size, 4);
        put(directory, nameSize, 2), put(directory, 0, 2), put(directory, 0, 2), put(directory, 0, 2);
        put(directory, 0, 2), put(directory, 0, 4), put(directory, offset, 4);
        directory += name;
    }
    const auto count = static_cast<uint32_t>(files.size());
    const auto start = static_cast<uint32_t>(archive.size());
    archive += directory;
    put(archive, 0x06054b50, 4);
    put(archive, 0, 2), put(archive, 0, 2), put(archive, count, 2), put(archive, count, 2);
    put(archive, static_cast<uint32_t>(directory.size()), 4), put(archive, start, 4), put(archive, 0, 2);
    return archive;
}

/// Opens the bundle that `bytes` make and imports each file by its main importer and as a sprite, handing `visit` what
/// it gives; then closes the bundle and ends the frame, so that nothing piles up from one input to the next. Refusals
/// are the right answer to damaged files.
template <class Visit>
void ImportAll(const std::string& bytes, Visit&& visit)
{
    RegisterOnce();
    const std::string path = WriteBundleFile(bytes);
    Engine::Ref<Engine::AssetBundle> bundle;
    try {
        bundle = Engine::AssetBundle::Open(path);
        const ZipArchive archive = ZipArchive::Open(path);
        for (const auto& entry : archive.Entries()) {
            const String& name = entry.Name;
            const String stem = name.Remove(name.Length() - Path::GetExtension(name).Length());
            for (const Engine::ClassInfo* type :
                {&Engine::ClassOf<Engine::Object>(), &Engine::ClassOf<Engine::Sprite>()}) {
                try {
                    if (const Engine::Ref<Engine::Object> asset = bundle->LoadByPath(stem, *type))
                        visit(asset);
                } catch (const Error&) {
                }
            }
        }
    } catch (const Error&) {
    }
    if (bundle)
        bundle->Unload(true);
    Engine::Frame::Step(1.0 / 60);
}

} // namespace Zeph::Fuzz
