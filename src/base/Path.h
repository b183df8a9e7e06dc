#pragma once

#include "base/String.h"

/// Operations on the text of paths, whose separator is '/'. None of them touches the disk.
namespace Zeph::Path {

/// Joins with one separator; an absolute `second` stands alone.
String Combine(const String& first, const String& second);
/// What precedes the last separator; empty when there is none.
String GetDirectoryName(const String& path);
/// What follows the last separator.
String GetFileName(const String& path);
String GetFileNameWithoutExtension(const String& path);
/// With its dot; empty when the file name has none.
String GetExtension(const String& path);

/// Whether a name from outside stays below the directory it is combined with: it is not empty or absolute and has no
/// ".." segment, whichever kind of slash it uses.
bool IsContained(const String& relativePath);
/// Whether such a name is also the only spelling of its file: contained, and without empty or "." segments, which
/// "a//b" and "./a/b" would have. Two different names of this kind never lead to the same file, except on a file system
/// that ignores case.
bool IsPlainRelative(const String& relativePath);

/// The form of a path under which a file system that ignores case and the composition of accented letters knows it,
/// as phones' default file systems do: two paths lead to one file there exactly when their keys are equal. Full case
/// folding of the decomposed text, decomposed again; '/' stays, so the key of "a/b" is that of "a", '/' and that of
/// "b". Ill-formed UTF-16 is kept as it is.
String FoldKey(const String& path);

/// The path as the operating system takes it. Throws ArgumentError when it is empty or holds a zero unit.
std::string ToNative(const String& path);

} // namespace Zeph::Path
