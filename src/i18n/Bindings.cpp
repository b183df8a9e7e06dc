/*
 * Enters the translation service, its sources and the localized views into the engine's registry.
 * Each entry ties a name, given as a string, to a C++ member or accessor pair. The two need not
 * agree: "_langCode" goes through `LangCode` and `SetLangCode`. Renaming a C++ member therefore
 * leaves the registered name as it was.
 */
#include "i18n/Bindings.h"

#include "core/Bindings.h"
#include "engine/reflect/Registry.h"
#include "i18n/Lang.h"
#include "i18n/LangDef.h"
#include "i18n/LangSave.h"
#include "i18n/LangSource.h"
#include "i18n/text/ZPText.h"
#include "i18n/views/GameObjectI18N.h"
#include "i18n/views/ImageI18N.h"

namespace Zeph::I18n {

using Engine::Overload;

void RegisterI18nBindings(Engine::Registry& registry)
{
    // The core registrations go in ahead of the types below.
    registry.Include(RegisterCoreBindings);

    // "_langCode" and "LangCode" share one setter, so both write the code under the table lock.
    // "_keys" and "_values" are bound straight to the lists; what is put there reaches lookups
    // only once `UpdateDictionary` has rebuilt the table.
    registry.Component<LangSource>("Zeph.I18n.LangSource")
        .Saved("FilePath", &LangSource::FilePath)
        .Saved("_langCode", &LangSource::LangCode, &LangSource::SetLangCode)
        .Saved("_keys", &LangSource::_keys)
        .Saved("_values", &LangSource::_values)
        .Saved("LangSourcePath", &LangSource::LangSourcePath)
        .Property("LangCode", &LangSource::LangCode, &LangSource::SetLangCode)
        .Method("Get", &LangSource::Get, {"key"})
        .Method("HasKey", &LangSource::HasKey, {"key"})
        .Method("Add", &LangSource::Add, {"key", "translantionText"})
        .Method("Replace", &LangSource::Replace, {"key", "translantionText"})
        .Method("Clear", &LangSource::Clear);

    // `Overload` picks one of the two `Get` functions by its parameter types. `Init`, `Reload` and
    // the two properties carry no `AnyThread`, because they can change the shared state, which is
    // left to the main thread.
    registry.Static("Zeph.I18n.Lang")
        .Method("Init", &Lang::Init, {"langSources"})
        .Method("Reload", &Lang::Reload)
        .Method("Get", Overload<const String&>(&Lang::Get), {"key"})
        .AnyThread()
        .Method("Get", Overload<const String&, const std::vector<Any>&>(&Lang::Get), {"key", "params args"})
        .AnyThread()
        .Method("Translate", &Lang::Translate, {"this s"})
        .AnyThread()
        .Method("TranslateJsonString", &Lang::TranslateJsonString, {"jsonStr"})
        .AnyThread()
        .Method("TranslateFromDB", &Lang::TranslateFromDB, {"text"})
        .AnyThread()
        .Method("GetFormatLangCode", &Lang::GetFormatLangCode, {"lang"})
        .AnyThread()
        .Method("GetBaseLangsToString", &Lang::GetBaseLangsToString)
        .AnyThread()
        .Property("CurrentLangCode", &Lang::CurrentLangCode, &Lang::SetCurrentLangCode)
        .Property("Enabled", &Lang::Enabled, &Lang::SetEnabled);

    // These functions depend on nothing but their argument, so one mark covers the whole group.
    registry.Static("Zeph.I18n.LangDef")
        .Method("IsChinese", &LangDef::IsChinese, {"langCode"})
        .Method("IsSimpleChinese", &LangDef::IsSimpleChinese, {"langCode"})
        .Method("GetLangCodeWithoutRegion", &LangDef::GetLangCodeWithoutRegion, {"langCode"})
        .Method("ConvertChineseLangCode", &LangDef::ConvertChineseLangCode, {"langCode"})
        .AllAnyThread();

    // Without a thread mark, as the preferences behind it belong to the main thread.
    registry.Static("Zeph.I18n.LangSave")
        .Property("SavedLangCode", &LangSave::SavedLangCode, &LangSave::SetSavedLangCode);

    // The parameter strings hold default values as well as names, as in "force = false".
    registry.Component<ImageI18N>("Zeph.I18n.ImageI18N")
        .SavedAndBound("DefaultSprite", &ImageI18N::DefaultSprite)
        .Method("OnLocalize", &ImageI18N::OnLocalize, {"force = false", "langCode = null"})
        .Method("SetSprite", &ImageI18N::SetSprite, {"sprite"});

    registry.Component<GameObjectI18N>("Zeph.I18n.GameObjectI18N")
        .Saved("DefaultObject", &GameObjectI18N::DefaultObject)
        .Saved("Settings", &GameObjectI18N::Settings);
    // The nested type is a record of its own, named after its outer class.
    registry.Record<GameObjectI18N::LocalizeSetting>("Zeph.I18n.GameObjectI18N.LocalizeSetting")
        .Saved("Language", &GameObjectI18N::LocalizeSetting::Language)
        .Saved("Target", &GameObjectI18N::LocalizeSetting::Target);

    // Registered under a bare name, without the "Zeph.I18n" prefix of the others. `_CoordCallback`
    // is a plain field here, not a saved one.
    registry.Component<ZPText, Engine::Text>("ZPText")
        .SavedAndBound("Ver", &ZPText::Ver)
        .SavedAndBound("Localize", &ZPText::Localize)
        .SavedAndBound("NonBreakingSpace", &ZPText::NonBreakingSpace)
        .SavedAndBound("IsArabicMix", &ZPText::IsArabicMix)
        .SavedAndBound("ShowCoord", &ZPText::ShowCoord)
        .SavedAndBound("CoordColor", &ZPText::CoordColor)
        .SavedAndBound("ShowUnderline", &ZPText::ShowUnderline)
        .SavedAndBound("ArabicAlignRight", &ZPText::ArabicAlignRight)
        .Field("_CoordCallback", &ZPText::_CoordCallback);
}

} // namespace Zeph::I18n
