#include "engine/host/Preferences.h"

#include "base/Directory.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/Format.h"
#include "base/Path.h"
#include "engine/host/Application.h"
#include "engine/host/Log.h"
#include "engine/host/PreferencesText.h"

#include <cmath>

namespace Zeph::Engine::Preferences {
namespace {

using PreferencesText::Value;

struct Problem {
    String Text;
    /// Something else than a file is in the way, which is no damage to what was saved.
    bool IsInTheWay = false;
};

struct Store {
    String FilePath = Path::Combine(Application::WritablePath(), String(FileName));
    PreferencesText::Values Values;
    bool IsDirty = false;

    /// Returns what is wrong with the file, if anything.
    std::optional<Problem> Read()
    {
        if (Directory::Exists(FilePath))
            return Problem{"A directory is in the way", true};
        // Opening a FIFO would wait for a writer, for ever.
        if (File::IsSpecial(FilePath))
            return Problem{"It is not a regular file", true};
        if (!File::Exists(FilePath))
            return std::nullopt;
        try {
            PreferencesText::Reading reading = PreferencesText::Read(AsText(File::ReadAllBytes(FilePath)));
            Values = std::move(reading.Values);
            if (reading.Problem)
                return Problem{*reading.Problem};
            return std::nullopt;
        } catch (const IoError& error) {
            return Problem{error.Message()};
        }
    }
};

std::optional<Store> loaded;
Log::FailureWarning saveFailure;

/// Keeps what a damaged file holds out of the way of the next save, for whoever wants to look at it.
void SetAside(const String& path)
{
    const String aside = path + ".damaged";
    try {
        if (!Directory::Exists(path)) {
            File::Copy(path, aside);
            return;
        }
    } catch (const IoError&) {
        // Full or failing storage: a move needs neither room nor reading.
    }
    try {
        Directory::Delete(aside);
        File::Delete(aside);
        File::Move(path, aside);
    } catch (const IoError& error) {
        Log::Warning("The damaged preferences stay where they are: " + error.Message());
    }
}

Store& Loaded()
{
    if (loaded)
        return *loaded;
    Store store;
    const std::optional<Problem> problem = store.Read();
    // In place before anything is logged, since a listener of the log may read preferences.
    loaded = std::move(store);
    if (problem) {
        SetAside(loaded->FilePath);
        loaded->IsDirty = true;
        const String text = loaded->FilePath + ": " + problem->Text;
        if (problem->IsInTheWay)
            Log::Warning(text);
        else
            Log::Error(text);
    }
    return *loaded;
}

template <class T>
T Get(const String& key, const T& fallback)
{
    const auto found = Loaded().Values.find(key);
    const T* value = found == Loaded().Values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(const String& key, const Value& value)
{
    const auto [entry, added] = Loaded().Values.try_emplace(key, value);
    Loaded().IsDirty |= added || entry->second != value;
    entry->second = value;
}

} // namespace

String GetString(const String& key, const String& fallback)
{
    return Get(key, fallback);
}

int GetInt(const String& key, int fallback)
{
    return Get(key, fallback);
}

float GetFloat(const String& key, float fallback)
{
    return Get(key, fallback);
}

void SetString(const String& key, const String& value)
{
    Set(key, value);
}

void SetInt(const String& key, int value)
{
    Set(key, value);
}

void SetFloat(const String& key, float value)
{
    if (!std::isfinite(value))
        throw ArgumentError(Format("The preference \"{0}\" must be a finite number.", key));
    Set(key, value);
}

bool HasKey(const String& key)
{
    return Loaded().Values.contains(key);
}

void DeleteKey(const String& key)
{
    if (Loaded().Values.erase(key) > 0)
        Loaded().IsDirty = true;
}

void DeleteAll()
{
    Loaded().Values.clear();
    Loaded().IsDirty = true;
}

void Save()
{
    if (!loaded || !loaded->IsDirty)
        return;
    try {
        Directory::Create(Path::GetDirectoryName(loaded->FilePath));
        File::WriteAllBytes(loaded->FilePath, AsBytes(PreferencesText::Write(loaded->Values)));
    } catch (const IoError& error) {
        // Still dirty, so that the next save, by anyone, writes them.
        saveFailure.Failed("The preferences are kept in memory until they can be saved: " + error.Message());
        return;
    }
    loaded->IsDirty = false;
    saveFailure.Succeeded();
}

} // namespace Zeph::Engine::Preferences
