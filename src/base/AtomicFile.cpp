#include "base/AtomicFile.h"

#include "base/Directory.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/Format.h"
#include "base/Path.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>

namespace Zeph {

namespace {

constexpr StringView OwnSuffix = u".atomic";
constexpr StringView EarlierSuffix = u".tmp";
constexpr size_t RandomDigits = 8;

/// Whether the name ends in a dot, eight lowercase hexadecimal digits and `suffix`.
bool EndsLikeTemporary(StringView path, StringView suffix)
{
    if (path.size() < suffix.size() + RandomDigits + 2 || !path.ends_with(suffix))
        return false;
    const StringView digits = path.substr(path.size() - suffix.size() - RandomDigits, RandomDigits);
    const char16_t dot = path[path.size() - suffix.size() - RandomDigits - 1];
    return dot == u'.' && std::ranges::all_of(digits, [](char16_t digit) {
        return (digit >= u'0' && digit <= u'9') || (digit >= u'a' && digit <= u'f');
    });
}

} // namespace

bool AtomicFile::IsTemporaryName(StringView path)
{
    return IsOwnTemporaryName(path) || EndsLikeTemporary(path, EarlierSuffix);
}

bool AtomicFile::IsOwnTemporaryName(StringView path)
{
    return EndsLikeTemporary(path, OwnSuffix);
}

void AtomicFile::DeleteLeftovers(const String& directory, const std::function<bool(const String& path)>& isKept)
{
    try {
        for (const String& path : Directory::GetFiles(directory, Directory::Search::Recursive)) {
            if (IsTemporaryName(path) && !(isKept && isKept(path)))
                File::Delete(path);
        }
    } catch (const IoError&) {
        // They only waste space.
    }
}

AtomicFile::AtomicFile(String path)
    : _path(std::move(path)), _temporaryPath(Format("{0}.{1:x8}", _path, std::random_device()()) + String(OwnSuffix)),
      _stream(_temporaryPath, FileStream::Mode::CreateNew)
{
}

AtomicFile::~AtomicFile()
{
    if (!_committed)
        std::remove(_temporaryPath.ToUtf8().c_str());
}

void AtomicFile::Commit()
{
    _stream.Sync();
    if (std::rename(Path::ToNative(_temporaryPath).c_str(), Path::ToNative(_path).c_str()) != 0)
        ThrowIoError("replace", _path, errno);
    _committed = true;
}

} // namespace Zeph
