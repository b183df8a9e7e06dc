#pragma once

#include "base/String.h"

/// Directory operations, for any thread. Failures throw IoError, which names the path.
namespace Zeph::Directory {

enum class Search { TopOnly, Recursive };

bool Exists(const String& path);
/// Creates the missing parents too; an existing directory is not an error.
void Create(const String& path);
/// Deletes everything inside too, without following links; a missing directory is not an error.
void Delete(const String& path);

/// The listings give paths that begin with `path`, sorted.
std::vector<String> GetFiles(const String& path, Search search = Search::TopOnly);
std::vector<String> GetDirectories(const String& path, Search search = Search::TopOnly);

} // namespace Zeph::Directory
