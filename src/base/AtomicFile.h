#pragma once

#include "base/FileStream.h"

namespace Zeph {

/// Replaces a file in one step. The content goes to a temporary file beside it, so whatever fails or kills the process
/// before Commit returns, the path holds either its old content or all of the new.
class AtomicFile {
public:
    /// Deletes the temporary files that killed processes left in a directory or below it, as far as it can.
    static void DeleteLeftovers(const String& directory);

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
