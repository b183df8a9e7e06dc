#pragma once

#include "base/String.h"
#include "engine/object/Ref.h"

namespace Zeph::Engine {
class Sprite;
}

namespace Zeph::I18n {
class LangSource;
}

/// Starts localisation in the saved language. Main thread only.
namespace Zeph::LangIniter {

/// Loads the language's source and tells the localised views. To change the language, save its code and call
/// `Lang::Reload` first: sources that are installed stay.
void Init();

/// The saved code; when there is none, the device's, which is then saved.
String GetDefaultLangCode();

/// Falls back on the language without its region, then on English. `finalLangCode` is the one found, or `langCode`
/// when the result is null.
Engine::Ref<I18n::LangSource> LoadLangSource(
    const String& langCode, const String& langSourceFileName, String& finalLangCode);

/// The language's version of a sprite, or null.
Engine::Ref<Engine::Sprite> SpriteLoader(const String& langCode, const Engine::Ref<Engine::Sprite>& srcSprite);

} // namespace Zeph::LangIniter
