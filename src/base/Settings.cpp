/*
 * Keeps one JSON tree for the process, in which later values are merged over earlier ones. Changes
 * go through Override and lookups through Find, both under one mutex. Find hands out a copy, so
 * callers check its type after the lock is released.
 */
#include "base/Settings.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/Json.h"

#include <mutex>

namespace Zeph::Settings {
namespace {

std::mutex mutex;

Json& Values()
{
    static Json values = Json::object();
    return values;
}

Json Find(const String& name)
{
    const std::scoped_lock lock(mutex);
    const Json* value = &Values();
    for (const String& key : name.Split('.')) {
        // A value that is not an object also gives end() here, so a path through a text counts as
        // not set.
        const auto found = value->find(key.ToUtf8());
        if (found == value->end())
            return nullptr;
        value = &*found;
    }
    return *value;
}

[[noreturn]] void ThrowWrongType(const String& name, const char* expected)
{
    throw FormatError(Format("The setting \"{0}\" must be {1}.", name, expected));
}

} // namespace

void Override(const Json& values)
{
    if (!values.is_object())
        throw FormatError("Settings must be a JSON object.");
    const std::scoped_lock lock(mutex);
    // A null in `values` removes its key, and an array replaces the old one whole.
    Values().merge_patch(values);
}

void Load(const String& path)
{
    const Json values = ReadJsonFile(path);
    if (!values.is_object())
        throw FormatError(path + ": Settings must be a JSON object.");
    Override(values);
}

String Get(const String& name)
{
    const Json value = Find(name);
    if (!value.is_null() && !value.is_string())
        ThrowWrongType(name, "a text");
    return value.is_null() ? String() : value.get<String>();
}

std::vector<String> GetList(const String& name)
{
    const Json value = Find(name);
    std::vector<String> texts;
    // A null has no items and gives an empty list; a lone text counts as one item and fails the
    // array check.
    for (const Json& item : value) {
        if (!value.is_array() || !item.is_string())
            ThrowWrongType(name, "an array of texts");
        texts.push_back(item.get<String>());
    }
    return texts;
}

} // namespace Zeph::Settings
