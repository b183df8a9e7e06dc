/*
 * Holds the texts of one language twice: as parallel lists of keys and values, and as a table for
 * lookups. `Add` and `Replace` keep the two in step, and `UpdateDictionary` rebuilds the table
 * from the lists. Writes to the table take `LangTable::Lock`, because other threads may be
 * searching it.
 */
#include "i18n/LangSource.h"

#include "base/Error.h"
#include "base/Format.h"

#include <algorithm>

namespace Zeph::I18n {

void LangSource::SetLangCode(const String& langCode)
{
    const std::lock_guard lock(LangTable::Lock);
    _table->LangCode = langCode;
}

std::optional<String> LangSource::Get(const String& key) const
{
    const auto entry = _table->Texts.find(key);
    return entry == _table->Texts.end() ? std::nullopt : std::optional(entry->second);
}

void LangSource::Add(const String& key, const String& translantionText)
{
    if (HasKey(key))
        throw ArgumentError("An item with the same key has already been added. Key: " + key);
    _keys.push_back(key);
    _values.push_back(translantionText);
    const std::lock_guard lock(LangTable::Lock);
    _table->Texts.emplace(key, translantionText);
}

void LangSource::Replace(const String& key, const String& translantionText)
{
    if (!HasKey(key)) {
        Add(key, translantionText);
        return;
    }
    // A key and its value share one index in the two lists.
    _values.at(std::find(_keys.begin(), _keys.end(), key) - _keys.begin()) = translantionText;
    const std::lock_guard lock(LangTable::Lock);
    _table->Texts[key] = translantionText;
}

void LangSource::UpdateDictionary()
{
    if (_keys.size() != _values.size()) {
        throw InvalidDataError(Format(
            "The language source \"{0}\" has {1} keys but {2} values.", LangCode(), _keys.size(), _values.size()));
    }
    StringMap<String> texts(_keys.size());
    // Of duplicate keys the first one counts.
    for (size_t i = 0; i < _keys.size(); ++i)
        texts.try_emplace(_keys[i], _values[i]);
    const std::lock_guard lock(LangTable::Lock);
    // The old entries end up in `texts`, which is destroyed after the lock is released.
    _table->Texts.swap(texts);
}

void LangSource::Clear()
{
    FilePath.Clear();
    SetLangCode({});
    _keys.clear();
    _values.clear();
    // With both lists empty, this empties the table too.
    UpdateDictionary();
}

} // namespace Zeph::I18n
