#pragma once

#include "base/JsonFwd.h"
#include "base/String.h"

/// The values that differ between studios and builds: keys, application ids, server URLs and the game's title. A name
/// reaches into nested objects with dots ("servers.online"). Any thread. No error quotes a value.
namespace Zeph::Settings {

/// Lays a JSON object over the present values, key by key at every depth. Throws FormatError for anything else.
void Override(const Json& values);
/// Overrides with a file's values; an error names the file.
void Load(const String& path);

/// Empty when the name is not set. Throws FormatError when its value is not a text.
String Get(const String& name);
/// Empty when the name is not set. Throws FormatError when its value is not an array of texts.
std::vector<String> GetList(const String& name);

} // namespace Zeph::Settings
