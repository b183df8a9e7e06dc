/*
 * Chooses the language, loads its texts and passes the resulting code on. Init runs the whole
 * path: GetDefaultLangCode gives the wanted code, LoadLangSource may replace it with the fallback
 * it found, and Lang and the localised views all receive that final code.
 */
#include "boot/LangIniter.h"

#include "engine/render/texture/Sprite.h"
#include "i18n/Lang.h"
#include "i18n/LangDef.h"
#include "i18n/LangSave.h"
#include "i18n/LangSource.h"
#include "i18n/views/GameObjectI18N.h"
#include "i18n/views/ImageI18N.h"
#include "platform/PlatformSdk.h"
#include "resources/ZPResources.h"

namespace Zeph::LangIniter {

using namespace Engine;
using namespace I18n;

void Init()
{
    Lang::SetHowToResolveTranslationMissing(Lang::TranslationMissingResolvingType::Fallback);
    const String wanted = GetDefaultLangCode();
    String code = wanted;
    // The texts given to Lang are themselves Simplified Chinese, as in Main's "退出游戏", so this
    // language needs no source and translation is switched off.
    if (LangDef::IsSimpleChinese(wanted)) {
        Lang::SetEnabled(false);
    } else if (const Ref<LangSource> source = LoadLangSource(wanted, "LangSource", code)) {
        Lang::Init({source});
        Lang::SetEnabled(true);
    }
    Lang::SetCurrentLangCode(code);
    ImageI18N::AddSpriteLoaderToFront(&SpriteLoader);
    ImageI18N::TargetLangCode = code;
    GameObjectI18N::TargetLangCode = code;
}

String GetDefaultLangCode()
{
    const std::shared_ptr<IPlatform> platform = PlatformSdk::GetInstance();
    const String language = platform->GetLanguage().value_or("");
    const String country = platform->GetAppCountry().value_or("");
    Lang::SetCurrentLangCountry(country);
    // Main saves a code before it calls Init, so this serves callers that come without one: "fr"
    // and "CA" are saved as "fr_CA".
    if (LangSave::SavedLangCode().IsEmpty())
        LangSave::SetSavedLangCode(language + "_" + country);
    return LangDef::ConvertChineseLangCode(LangSave::SavedLangCode());
}

Ref<LangSource> LoadLangSource(const String& langCode, const String& langSourceFileName, String& finalLangCode)
{
    // For "ja_jp" this tries "ja_jp_pfb", then the asset of the code without its region, then
    // "en_pfb".
    for (const String& code : {langCode, LangDef::GetLangCodeWithoutRegion(langCode), String("en")}) {
        if (const auto found = ZPResources::LoadLangAsset<SceneObject>(code + "_pfb", langSourceFileName)) {
            finalLangCode = code;
            return found->GetComponent<LangSource>();
        }
    }
    finalLangCode = langCode;
    return nullptr;
}

Ref<Sprite> SpriteLoader(const String& langCode, const Ref<Sprite>& srcSprite)
{
    // A sprite named "logo" is looked up as "UI/logo". srcSprite must not be null.
    return ZPResources::LoadLangAsset<Sprite>(langCode, "UI/" + srcSprite->Name());
}

} // namespace Zeph::LangIniter
