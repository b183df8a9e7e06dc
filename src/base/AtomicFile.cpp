#include "base/AtomicFile.h"

#include "base/Directory.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/Format.h"
#include "base/Path.h"
#include "base/Unicode.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>

namespace Zeph {

namespace {

constexpr StringView OwnSuffix = u".atomic";
constexpr StringView EarlierSuffix = u".tmp";
constexpr size_t RandomDigits = 8;
/// The longest file name, in bytes, that the file systems of phones and desktops take.
constexpr size_t LongestName = 255;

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

/// A name beside `path` that has the form of the temporary files. A long file name loses as much of its end as the
/// suffix needs, so that every name that the file system takes can be written; the random digits keep two such names
/// apart.
String TemporaryPathOf(const String& path)
{
    const String suffix = Format(".{0:x8}", std::random_device()()) + String(OwnSuffix);
    const String name = Path::GetFileName(path);
    int kept = name.Length();
    size_t bytes = name.ToUtf8().size();
    while (kept > 0 && bytes + suffix.Length() > LongestName) {
        // Whole code points only, so that the name stays well-formed.
        const int cut =
            kept >= 2 && Unicode::IsLowSurrogate(name[kept - 1]) && Unicode::IsHighSurrogate(name[kept - 2]) ? 2 : 1;
        bytes -= ToUtf8(StringView(name).substr(kept - cut, cut)).size();
        kept -= cut;
    }
    return path.Substring(0, path.Length() - name.Length() + kept) + suffix;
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
    : _path(std::move(path)), _temporaryPath(TemporaryPathOf(_path)),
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
