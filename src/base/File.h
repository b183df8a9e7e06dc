#pragma once

#include "base/Bytes.h"

#include <optional>

/// Whole-file operations, for any thread. Failures throw IoError, which names the path. Every write replaces the file
/// atomically (see AtomicFile) and needs its directory to exist.
namespace Zeph::File {

/// False for a directory and for a path that is not valid.
bool Exists(const String& path);
int64_t Size(const String& path);
/// From one look at the metadata: nothing for a directory, a missing file and a path that is not valid.
std::optional<int64_t> SizeIfExists(const String& path);
/// Whether something that is neither a regular file nor a directory is there: a FIFO, a socket, a device.
bool IsSpecial(const String& path);

Bytes ReadAllBytes(const String& path);
/// UTF-8, with or without a byte-order mark.
String ReadAllText(const String& path);

void WriteAllBytes(const String& path, ByteSpan bytes);
/// UTF-8 without a byte-order mark.
void WriteAllText(const String& path, StringArg text);

/// Both overwrite `to`.
void Copy(const String& from, const String& to);
void Move(const String& from, const String& to);
/// A missing file is not an error.
void Delete(const String& path);

} // namespace Zeph::File
