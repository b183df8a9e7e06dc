#include "engine/render/device/ProgramCache.h"

#include "base/BackgroundQueue.h"
#include "base/Directory.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/Format.h"
#include "base/Path.h"
#include "base/Zlib.h"
#include "engine/host/Log.h"

#include <cstring>
#include <functional>

namespace Zeph::Engine {
namespace {

// A file: the magic, the binary's format, the length of the key and the key, the CRC-32 of the binary and the binary.
// The key is what the program was made from, so that a file found under another key's name is refused.
constexpr char Magic[4] = {'Z', 'P', 'G', '2'};

/// Any thread: the files are written on the background queue.
Log::FailureWarning storeFailure;

template <class Number>
void Append(Bytes& file, Number number)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(&number);
    file.insert(file.end(), bytes, bytes + sizeof number);
}

/// Reads a number at `offset` and moves past it; false when the file ends first.
template <class Number>
bool Take(ByteSpan file, size_t& offset, Number& number)
{
    if (file.size() - offset < sizeof number)
        return false;
    std::memcpy(&number, file.data() + offset, sizeof number);
    offset += sizeof number;
    return true;
}

std::string DriverString(GLenum name)
{
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

} // namespace

ProgramCache::ProgramCache(String folder)
{
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    if (formats < 1 || folder.IsEmpty())
        return;
    try {
        // Here rather than by the writer, which must not bring back a folder that has been deleted meanwhile.
        Directory::Create(folder);
    } catch (const IoError& error) {
        storeFailure.Failed("Linked shaders are not kept for the next run: " + error.Message());
        return;
    }
    _folder = std::move(folder);
    _driver = DriverString(GL_VENDOR) + '\n' + DriverString(GL_RENDERER) + '\n' + DriverString(GL_VERSION);
}

bool ProgramCache::Load(GLuint program, const std::string& vertex, const std::string& fragment) const
{
    if (_folder.IsEmpty())
        return false;
    const std::string key = KeyOf(vertex, fragment);
    const String path = PathOf(key);
    Bytes file;
    try {
        if (!File::Exists(path))
            return false;
        file = File::ReadAllBytes(path);
    } catch (const IoError&) {
        return false;
    }
    size_t offset = sizeof Magic;
    GLenum format = 0;
    uint32_t keyLength = 0;
    uint32_t checksum = 0;
    if (file.size() < offset || std::memcmp(file.data(), Magic, sizeof Magic) != 0 || !Take(file, offset, format) ||
        !Take(file, offset, keyLength) || keyLength != key.size() || file.size() - offset < keyLength ||
        std::memcmp(file.data() + offset, key.data(), keyLength) != 0)
        return false;
    offset += keyLength;
    if (!Take(file, offset, checksum))
        return false;
    const ByteSpan binary = ByteSpan(file).subspan(offset);
    if (binary.empty() || Zlib::Crc32(binary) != checksum)
        return false;
    glProgramBinary(program, format, binary.data(), static_cast<GLsizei>(binary.size()));
    // A format that this driver does not know only sets an error, which must not be left for another call to find.
    while (glGetError() != GL_NO_ERROR) {
    }
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked != 0;
}

void ProgramCache::PrepareToStore(GLuint program) const
{
    if (!_folder.IsEmpty())
        glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
}

void ProgramCache::Store(GLuint program, const std::string& vertex, const std::string& fragment) const
{
    if (_folder.IsEmpty())
        return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0)
        return;
    Bytes binary(static_cast<size_t>(length));
    GLenum format = 0;
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &format, binary.data());
    if (written <= 0)
        return;
    binary.resize(static_cast<size_t>(written));

    const std::string key = KeyOf(vertex, fragment);
    Bytes file(Magic, Magic + sizeof Magic);
    Append(file, format);
    Append(file, static_cast<uint32_t>(key.size()));
    file.insert(file.end(), key.begin(), key.end());
    Append(file, Zlib::Crc32(binary));
    file.insert(file.end(), binary.begin(), binary.end());
    BackgroundQueue::Shared().Run([path = PathOf(key), file = std::move(file)] {
        try {
            File::WriteAllBytes(path, file);
            storeFailure.Succeeded();
        } catch (const IoError& error) {
            storeFailure.Failed("Linked shaders are not kept for the next run: " + error.Message());
        }
    });
}

std::string ProgramCache::KeyOf(const std::string& vertex, const std::string& fragment) const
{
    return _driver + '\0' + vertex + '\0' + fragment;
}

String ProgramCache::PathOf(const std::string& key) const
{
    return Path::Combine(_folder, Format("{0:x16}.program", std::hash<std::string>()(key)));
}

} // namespace Zeph::Engine
