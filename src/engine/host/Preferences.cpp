#include "engine/host/Preferences.h"

#include "base/Directory.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/Path.h"
#include "engine/host/Application.h"
#include "engine/host/Log.h"

#include <cmath>
#include <map>

namespace Zeph::Engine::Preferences {
namespace {

using Value = std::variant<String, int, float>;

std::optional<Value> ToValue(const Json& json)
{
    if (json.is_string())
        return json.get<String>();
    if (json.is_number_integer() && json.get<double>() == json.get<int>())
        return json.get<int>();
    if (json.is_number_float() && std::isfinite(json.get<float>()))
        return json.get<float>();
    return std::nullopt;
}

struct Store {
    String FilePath = Path::Combine(Application::WritablePath(), String(FileName));
    std::map<String, Value> Values;
    bool IsDirty = false;

    /// Returns what is wrong with the file, if anything.
    std::optional<String> Read()
    {
        if (Directory::Exists(FilePath))
            return "A directory is in the way";
        if (!File::Exists(FilePath))
            return std::nullopt;
        try {
            return Adopt(ParseJson(AsText(File::ReadAllBytes(FilePath))));
        } catch (const FormatError& error) {
            return error.Message();
        } catch (const IoError& error) {
            return error.Message();
        }
    }

    std::optional<String> Adopt(const Json& json)
    {
        if (!json.is_object())
            return "Not a JSON object";
        std::optional<String> problem;
        for (const auto& [key, item] : json.items()) {
            if (const auto value = ToValue(item))
                Values.emplace(key, *value);
            else
                problem = Format("\"{0}\" is not a text, a 32-bit integer or a float", key);
        }
        return problem;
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
    const std::optional<String> problem = store.Read();
    // In place before anything is logged, since a listener of the log may read preferences.
    loaded = std::move(store);
    if (problem) {
        SetAside(loaded->FilePath);
        loaded->IsDirty = true;
        Log::Error(loaded->FilePath + ": " + *problem);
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
    Json json = Json::object();
    for (const auto& [key, value] : loaded->Values)
        json[key.ToUtf8()] = std::visit([](const auto& held) { return Json(held); }, value);
    try {
        Directory::Create(Path::GetDirectoryName(loaded->FilePath));
        File::WriteAllText(loaded->FilePath, ToJsonText(json, 2));
    } catch (const IoError& error) {
        // Still dirty, so that the next save, by anyone, writes them.
        saveFailure.Failed("The preferences are kept in memory until they can be saved: " + error.Message());
        return;
    }
    loaded->IsDirty = false;
    saveFailure.Succeeded();
}

} // namespace Zeph::Engine::Preferences
