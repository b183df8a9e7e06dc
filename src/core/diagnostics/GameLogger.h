#pragma once

#include "base/Any.h"
#include "base/CappedFile.h"

#include <array>
#include <atomic>
#include <mutex>

namespace Zeph {

/// Writes time-stamped lines to the file "DebugLog" in the writable directory, once Init has opened it. The file keeps
/// the newest lines of this run and the earlier ones, up to MaxFileSize. Any thread; lines never interleave, and each
/// is in the file when Write returns.
class GameLogger {
public:
    static constexpr StringView FileName = u"DebugLog";
    static constexpr size_t MaxFileSize = 4 << 20;

    static std::shared_ptr<GameLogger> Instance();
    static void SetInstance(std::shared_ptr<GameLogger> logger);

    /// Opens the file, keeping what earlier runs wrote, and enables the logger. Without a writable directory it
    /// disables the logger instead. A file that cannot be opened or written (read-only or full storage, a directory
    /// in its place) turns the logger off with one warning, so that nobody who logs has to expect an error.
    void Init();
    void SetLogEnable(bool enable) { _enable = enable; }
    /// Closes the file.
    void Clear();
    /// Takes the whole content out of the file.
    String GetLog();

    /// `format` is formatted only when there are arguments, so a text alone keeps its braces.
    void WriteList(StringArg format, std::span<const Any> obj);

    template <class... Args>
    void Write(StringArg format, const Args&... obj)
    {
        if (_enable)
            WriteList(format, std::array<Any, sizeof...(Args)>{Any(obj)...});
    }

private:
    void TurnOff(const String& problem);

    std::atomic<bool> _enable = false;
    std::mutex _mutex;
    std::optional<CappedFile> _file;
};

} // namespace Zeph
