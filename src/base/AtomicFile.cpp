#include "base/AtomicFile.h"

#include "base/Format.h"
#include "base/Path.h"

#include <cerrno>
#include <cstdio>
#include <random>

namespace Zeph {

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
