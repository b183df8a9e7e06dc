#include "engine/render/device/ProgramCache.h"

#include "base/BackgroundQueue.h"
#include "base/Crypto.h"
#include "base/Directory.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/Hex.h"
#include "base/Path.h"

#include <cstring>

namespace Zeph::Engine {
namespace {

// A file: the magic, the binary's format and the MD5 of the binary, then the binary.
constexpr char Magic[4] = {'Z', 'P', 'G', '1'};
constexpr size_t FormatSize = sizeof(GLenum);
constexpr size_t DigestSize = 16;
constexpr size_t HeaderSize = sizeof Magic + FormatSize + DigestSize;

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
    } catch (const IoError&) {
        return;
    }
    _folder = std::move(folder);
    _driver = DriverString(GL_VENDOR) + '\n' + DriverString(GL_RENDERER) + '\n' + DriverString(GL_VERSION);
}

bool ProgramCache::Load(GLuint program, const std::string& vertex, const std::string& fragment) const
{
    if (_folder.IsEmpty())
        return false;
    const String path = PathOf(vertex, fragment);
    Bytes file;
    try {
        if (!File::Exists(path))
            return false;
        file = File::ReadAllBytes(path);
    } catch (const IoError&) {
        return false;
    }
    if (file.size() <= HeaderSize || std::memcmp(file.data(), Magic, sizeof Magic) != 0)
        return false;
    const ByteSpan binary = ByteSpan(file).subspan(HeaderSize);
    if (Crypto::Md5(binary) != Bytes(file.begin() + sizeof Magic + FormatSize, file.begin() + HeaderSize))
        return false;
    GLenum format = 0;
    std::memcpy(&format, file.data() + sizeof Magic, FormatSize);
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
    Bytes file(HeaderSize + static_cast<size_t>(length));
    GLenum format = 0;
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &format, file.data() + HeaderSize);
    if (written <= 0)
        return;
    file.resize(HeaderSize + static_cast<size_t>(written));
    std::memcpy(file.data(), Magic, sizeof Magic);
    std::memcpy(file.data() + sizeof Magic, &format, FormatSize);
    const Bytes digest = Crypto::Md5(ByteSpan(file).subspan(HeaderSize));
    std::copy(digest.begin(), digest.end(), file.begin() + sizeof Magic + FormatSize);
    BackgroundQueue::Shared().Run([path = PathOf(vertex, fragment), file = std::move(file)] {
        try {
            File::WriteAllBytes(path, file);
        } catch (const IoError&) {
            // The next run compiles again.
        }
    });
}

String ProgramCache::PathOf(const std::string& vertex, const std::string& fragment) const
{
    const std::string key = _driver + '\0' + vertex + '\0' + fragment;
    return Path::Combine(_folder, Hex::Encode(Crypto::Md5(AsBytes(key))) + ".program");
}

} // namespace Zeph::Engine
