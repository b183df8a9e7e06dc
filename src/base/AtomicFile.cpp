#include "base/AtomicFile.h"

#include "base/Directory.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/Format.h"
#include "base/Path.h"
#include "base/Regex.h"

#include <cerrno>
#include <cstdio>
#include <random>

namespace Zeph {

void AtomicFile::DeleteLeftovers(const String& directory)
{
    const Regex temporaryName(R"(\.[0-9a-f]{8}\.tmp$)");
    try {
        for (const String& path : Directory::GetFiles(directory, Directory::Search::Recursive)) {
            if (temporaryName.IsMatch(path))
                File::Delete(path);
        }
    } catch (const IoError&) {
        // They only waste space.
    }
}

AtomicFile::AtomicFile(String path)
    : _path(std::move(path)), _temporaryPath(Format("{0}.{1:x8}.tmp", _path, std::random_device()())),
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
