#pragma once

#include "base/FileStream.h"

#include <functional>

namespace Zeph {

/// Replaces a file in one step. The content goes to a temporary file beside it, so whatever fails or kills the process
/// before Commit returns, the path holds either its old content or all of the new.
class AtomicFile {
public:
    /// Whether a file name has the form of the temporary files, as made now ("name.0badf00d.atomic") or by earlier
    /// versions ("name.0badf00d.tmp", a form that other files may share).
    static bool IsTemporaryName(StringView path);
    /// Whether it has the form that only temporary files made now have.
    static bool IsOwnTemporaryName(StringView path);
    /// Deletes the temporary files that killed processes left in a directory or below it, as far as it can, except
    /// those that `isKept` names. Since earlier versions chose names that other files may share, a caller that knows
    /// which files are its own keeps them this way.
    static void DeleteLeftovers(const String& directory, const std::function<bool(const String& path)>& isKept = {});

    /// The file's directory must exist.
    explicit AtomicFile(String path);
    ~AtomicFile();

    void Write(ByteSpan bytes) { _stream.Write(bytes); }
    void Commit();

private:
    String _path;
    String _temporaryPath;
    FileStream _stream;
    bool _committed = false;
};

} // namespace Zeph
