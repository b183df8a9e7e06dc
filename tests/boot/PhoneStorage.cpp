/*
 * Puts its own versions of file calls such as write, rename and open before those of the C
 * library, to make storage fail at a chosen step and to imitate a file system that ignores case.
 * Calls that take a path send it through Resolve, which leaves it alone while no folder is set;
 * write and fsync work on descriptors and deal with faults only, and rename does both. Unless a
 * fault is due or a sync is skipped, each ends in the real call. Arm, Pause and Disarm change the
 * one state that the faults read, On and Off the folder that Resolve reads.
 */
#include "PhoneStorage.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <unistd.h>
#include <utility>

// The test program's own definitions of these calls come before those of the C library, for its code and for the
// libraries that it loads alike.

namespace Zeph::Testing::WriteFaults {
namespace {

// Arm replaces it as a whole, so neither the count nor a pending Full carries over from an earlier
// run.
struct State {
    bool Armed = false;
    std::string Folder;
    // Index of the step that fails, counted from 0. Never is -1, which no index equals.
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
    // RTLD_NEXT looks behind this program's own definition; a plain lookup by name would find that
    // one again and recurse without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool IsBelow(const char* path)
{
    // Folder ends in a slash, so a folder "/data" does not claim "/database". When it is empty
    // every path matches, which is why callers look at Armed or at the empty folder first.
    return path && std::string_view(path).starts_with(state.Folder);
}

bool IsBelow(int descriptor)
{
    char link[PATH_MAX];
    const std::string proc = "/proc/self/fd/" + std::to_string(descriptor);
    // The link names the open file. readlink adds no terminator, so the length marks the end; a
    // failure gives -1 and counts as not below.
    const ssize_t length = readlink(proc.c_str(), link, sizeof link - 1);
    return length > 0 && std::string_view(link, static_cast<size_t>(length)).starts_with(state.Folder);
}

/// Counts a step; gives whether it is the one that fails.
bool Step()
{
    // Compares the old count and then raises it: with FailAt 2 the third step fails and Steps is 3
    // afterwards.
    return state.Steps++ == state.FailAt;
}

void EndIfDue()
{
    // Runs after Step has counted, so the step just taken is Steps - 1. _exit runs no exit
    // handlers and flushes no streams, just as a kill would not.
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
    // fsync goes by the folder and not by Armed, so clearing it is what brings the real syncs
    // back.
    state.Folder.clear();
}

int Steps()
{
    return state.Steps;
}

} // namespace Zeph::Testing::WriteFaults

namespace Zeph::Testing::FoldingNames {
namespace {

/// Read by every thread that touches a file; a folder once set stays allocated, so a reader never sees it freed.
std::atomic<const std::string*> root = nullptr;

/// Case folding of the canonical decomposition, as such file systems compare names.
std::string Folded(std::string_view name)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2& decomposition = *icu::Normalizer2::getNFDInstance(status);
    icu::UnicodeString text = decomposition.normalize(
        icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<int32_t>(name.size()))), status);
    // Folding can leave text that is no longer decomposed, so it is decomposed once more. A
    // one-character "É" and an "E" with a combining accent both end as "e" with that accent.
    text = decomposition.normalize(text.foldCase(), status);
    std::string folded;
    return text.toUTF8String(folded);
}

/// The path that the file system would open for `path`.
std::string Resolve(const char* path)
{
    // Loaded once, so a switch in another thread cannot change the folder halfway through a path.
    const std::string* const folder = root.load();
    if (!folder || !path || !std::string_view(path).starts_with(*folder + "/"))
        return path ? path : "";
    std::string resolved = *folder;
    std::string_view rest = std::string_view(path).substr(folder->size() + 1);
    bool exists = true;
    // Replaces one name at a time by the spelling on disk. With "Lang" in folder "/w",
    // "/w/lang/NEW/x" becomes "/w/Lang/NEW/x": "lang" is found, "NEW" is not, and from there on
    // names stay as given.
    while (true) {
        const size_t slash = rest.find('/');
        const std::string_view name = rest.substr(0, slash);
        std::string found(name);
        // Empty names from double slashes, "." and ".." pass as they are and do not end the search
        // for the names behind them.
        if (exists && !name.empty() && name != "." && name != "..") {
            exists = false;
            if (DIR* directory = opendir(resolved.c_str())) {
                const std::string key = Folded(name);
                while (const dirent* entry = readdir(directory)) {
                    if (Folded(entry->d_name) == key) {
                        found = entry->d_name;
                        exists = true;
                        break;
                    }
                }
                closedir(directory);
            }
        }
        resolved += "/" + found;
        if (slash == std::string_view::npos)
            return resolved;
        rest.remove_prefix(slash + 1);
    }
}

} // namespace

void On(const std::string& folder)
{
    root = new std::string(folder);
}

void Off()
{
    root = nullptr;
}

} // namespace Zeph::Testing::FoldingNames

using namespace Zeph::Testing::WriteFaults;
using Zeph::Testing::FoldingNames::Resolve;

namespace {

int Renamed(const char* from, const char* to, int (*real)(const char*, const char*))
{
    // One end below the folder is enough, so a move into it or out of it is a step too.
    if (!state.Armed || !(IsBelow(from) || IsBelow(to)))
        return real(from, to);
    if (Step()) {
        errno = ENOSPC;
        return -1;
    }
    // The rename is done before the process may end, so the child leaves the new name in place.
    const int result = real(from, to);
    EndIfDue();
    return result;
}

} // namespace

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count)
{
    static auto* const real = Real<ssize_t(int, const void*, size_t)>("write");
    if (!state.Armed || !IsBelow(descriptor))
        return real(descriptor, bytes, count);
    // Fails one write and clears the mark. This failure is not counted as a step, so later indexes
    // do not shift.
    if (std::exchange(state.Full, false)) {
        errno = ENOSPC;
        return -1;
    }
    if (Step()) {
        // Half of a single byte would be a write of nothing, which reports no error, so such a
        // write fails at once.
        if (count < 2) {
            errno = ENOSPC;
            return -1;
        }
        // Of 10 bytes 5 are stored and 5 is returned. A caller that goes on with the rest then
        // meets the full storage.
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

extern "C" int rename(const char* givenFrom, const char* givenTo) noexcept
{
    static auto* const real = Real<int(const char*, const char*)>("rename");
    const std::string from = Resolve(givenFrom);
    // The target is looked up as well: a rename onto "CFG" replaces an existing "cfg" and keeps
    // that spelling.
    const std::string to = Resolve(givenTo);
    return Renamed(from.c_str(), to.c_str(), real);
}

extern "C" int open(const char* path, int flags, ...)
{
    static auto* const real = Real<int(const char*, int, ...)>("open");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(arguments, mode_t) : 0;
    va_end(arguments);
    return real(Resolve(path).c_str(), flags, mode);
}

extern "C" int openat(int directory, const char* path, int flags, ...)
{
    static auto* const real = Real<int(int, const char*, int, ...)>("openat");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(arguments, mode_t) : 0;
    va_end(arguments);
    // Only absolute paths can start with the folder, so one relative to the directory passes
    // unchanged.
    return real(directory, Resolve(path).c_str(), flags, mode);
}

extern "C" int stat(const char* path, struct stat* status) noexcept
{
    static auto* const real = Real<int(const char*, struct stat*)>("stat");
    return real(Resolve(path).c_str(), status);
}

extern "C" int lstat(const char* path, struct stat* status) noexcept
{
    static auto* const real = Real<int(const char*, struct stat*)>("lstat");
    return real(Resolve(path).c_str(), status);
}

extern "C" int mkdir(const char* path, mode_t mode) noexcept
{
    static auto* const real = Real<int(const char*, mode_t)>("mkdir");
    // If a name that folds alike is there, the real call finds it taken; otherwise the directory
    // is made with the spelling given.
    return real(Resolve(path).c_str(), mode);
}

extern "C" int unlink(const char* path) noexcept
{
    static auto* const real = Real<int(const char*)>("unlink");
    return real(Resolve(path).c_str());
}

extern "C" int rmdir(const char* path) noexcept
{
    static auto* const real = Real<int(const char*)>("rmdir");
    return real(Resolve(path).c_str());
}

extern "C" int remove(const char* path) noexcept
{
    static auto* const real = Real<int(const char*)>("remove");
    return real(Resolve(path).c_str());
}

extern "C" int unlinkat(int directory, const char* path, int flags) noexcept
{
    static auto* const real = Real<int(int, const char*, int)>("unlinkat");
    return real(directory, Resolve(path).c_str(), flags);
}
