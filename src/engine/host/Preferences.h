#pragma once

#include "base/String.h"

/// Small values that last from run to run, kept in "preferences.json" in the writable directory. Changes reach the
/// file on Save, which the engine also calls when the app is paused and when it quits. Main thread only.
///
/// A key holds one type at a time; asked for another, it gives the fallback. A damaged file is reported in the log and
/// kept as "preferences.json.damaged", and every value that is readable in it is still used. Anything but a file in its
/// place (a directory, a FIFO) is moved there with a warning. Texts come back unit for unit, lone surrogates included.
namespace Zeph::Engine::Preferences {

/// Below the writable directory.
constexpr StringView FileName = u"preferences.json";

String GetString(const String& key, const String& fallback = {});
int GetInt(const String& key, int fallback = 0);
float GetFloat(const String& key, float fallback = 0);

void SetString(const String& key, const String& value);
void SetInt(const String& key, int value);
/// Throws ArgumentError for a value that is not finite.
void SetFloat(const String& key, float value);

bool HasKey(const String& key);
void DeleteKey(const String& key);
void DeleteAll();

/// Does nothing when nothing has changed. A kill at any moment leaves either the old values or the new. Values that
/// cannot be written (full storage, say) stay in memory for the next Save, with one warning until a save works again.
void Save();

} // namespace Zeph::Engine::Preferences
