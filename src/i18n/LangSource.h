#pragma once

#include "engine/object/Component.h"
#include "engine/reflect/SerializationReceiver.h"
#include "i18n/LangTable.h"

#include <optional>

namespace Zeph::Engine {
class Registry;
}

namespace Zeph::I18n {

/// The translations of one language, stored in a template as two paired lists. Of equal keys the first counts.
/// Main thread only.
class LangSource : public Engine::Component, public Engine::ISerializationReceiver {
public:
    const String& LangCode() const { return _table->LangCode; }
    void SetLangCode(const String& langCode);

    std::optional<String> Get(const String& key) const;
    bool HasKey(const String& key) const { return _table->Texts.contains(key); }

    /// Throws an argument error, and changes nothing, when the key is present.
    void Add(const String& key, const String& translantionText);

    /// Adds the key when it is absent.
    void Replace(const String& key, const String& translantionText);

    StringMap<String> GetAll() const { return _table->Texts; }
    const StringMap<String>& GetAllInternal() const { return _table->Texts; }
    std::vector<String> GetKeyList() const { return _keys; }
    const std::vector<String>& GetKeyListInternal() const { return _keys; }
    const std::vector<String>& GetTranslationListInternal() const { return _values; }

    /// Rebuilds the dictionary from the lists. Throws an invalid-data error when they differ in length.
    void UpdateDictionary();
    void Clear();

    std::shared_ptr<const LangTable> Table() const { return _table; }

    void OnAfterDeserialize() override { UpdateDictionary(); }

    /// Where the translations came from; lookups use neither.
    String FilePath;
    String LangSourcePath;

private:
    friend void RegisterI18nBindings(Engine::Registry& registry);

    std::vector<String> _keys;
    std::vector<String> _values;
    std::shared_ptr<LangTable> _table = std::make_shared<LangTable>();
};

} // namespace Zeph::I18n
