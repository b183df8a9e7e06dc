#include "support/SmallDisk.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/mount.h>
#include <unistd.h>

namespace Zeph::Testing {
namespace {

std::string SizeOption(size_t bytes)
{
    return "size=" + std::to_string(bytes);
}

} // namespace

SmallDisk::SmallDisk(std::string folder, size_t bytes) : _folder(std::move(folder))
{
    if (mount("tmpfs", _folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, SizeOption(bytes).c_str()) != 0)
        _problem = std::strerror(errno);
    else
        _size = bytes;
}

SmallDisk::~SmallDisk()
{
    // Detached, so that a file that something still holds open does not keep the disk there.
    if (_problem.empty())
        umount2(_folder.c_str(), MNT_DETACH);
}

void SmallDisk::Fill() const
{
    const std::string path = _folder + "/filler";
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (file < 0)
        throw std::runtime_error("Can't make " + path);
    // Large pieces first, then single bytes for what is left of the last page.
    const std::string piece(1 << 16, 'f');
    for (const size_t size : {piece.size(), size_t{1}}) {
        while (write(file, piece.data(), size) > 0) {
        }
    }
    const int error = errno;
    close(file);
    if (error != ENOSPC)
        throw std::runtime_error("Can't fill " + _folder + ": " + std::strerror(error));
}

void SmallDisk::Free() const
{
    unlink((_folder + "/filler").c_str());
}

void SmallDisk::SetReadOnly(bool readOnly) const
{
    const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
    if (mount("tmpfs", _folder.c_str(), "tmpfs", flags, SizeOption(_size).c_str()) != 0)
        throw std::runtime_error("Can't remount " + _folder + ": " + std::strerror(errno));
}

} // namespace Zeph::Testing
