#include "WriteFaults.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <dlfcn.h>
#include <string_view>
#include <unistd.h>
#include <utility>

// The test program's own definitions of these calls come before those of the C library, for its code and for the
// libraries that it loads alike.

namespace Zeph::Testing::WriteFaults {
namespace {

struct State {
    bool Armed = false;
    std::string Folder;
    int FailAt = Never;
    int EndAfter = Never;
    int Steps = 0;
    /// The write that follows a half-written one fails: the storage is full.
    bool Full = false;
};

State state;

template <class Function>
Function* Real(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool IsBelow(const char* path)
{
    return path && std::string_view(path).starts_with(state.Folder);
}

bool IsBelow(int descriptor)
{
    char link[PATH_MAX];
    const std::string proc = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = readlink(proc.c_str(), link, sizeof link - 1);
    return length > 0 && std::string_view(link, static_cast<size_t>(length)).starts_with(state.Folder);
}

/// Counts a step; gives whether it is the one that fails.
bool Step()
{
    return state.Steps++ == state.FailAt;
}

void EndIfDue()
{
    if (state.Steps - 1 == state.EndAfter)
        _exit(0);
}

} // namespace

void Arm(const std::string& folder, int failAt, int endAfter)
{
    state = State{.Armed = true, .Folder = folder + "/", .FailAt = failAt, .EndAfter = endAfter};
}

void Pause()
{
    state.Armed = false;
}

void Disarm()
{
    state.Armed = false;
    state.Folder.clear();
}

int Steps()
{
    return state.Steps;
}

} // namespace Zeph::Testing::WriteFaults

using namespace Zeph::Testing::WriteFaults;

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count)
{
    static auto* const real = Real<ssize_t(int, const void*, size_t)>("write");
    if (!state.Armed || !IsBelow(descriptor))
        return real(descriptor, bytes, count);
    if (std::exchange(state.Full, false)) {
        errno = ENOSPC;
        return -1;
    }
    if (Step()) {
        if (count < 2) {
            errno = ENOSPC;
            return -1;
        }
        state.Full = true;
        return real(descriptor, bytes, count / 2);
    }
    const ssize_t written = real(descriptor, bytes, count);
    EndIfDue();
    return written;
}

extern "C" int fsync(int descriptor)
{
    static auto* const real = Real<int(int)>("fsync");
    if (state.Folder.empty() || !IsBelow(descriptor))
        return real(descriptor);
    // What a kill leaves does not depend on it, and the device would take its time over each of thousands.
    if (!state.Armed)
        return 0;
    if (Step()) {
        errno = EIO;
        return -1;
    }
    EndIfDue();
    return 0;
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    static auto* const real = Real<int(const char*, const char*)>("rename");
    if (!state.Armed || !(IsBelow(from) || IsBelow(to)))
        return real(from, to);
    if (Step()) {
        errno = ENOSPC;
        return -1;
    }
    const int result = real(from, to);
    EndIfDue();
    return result;
}
