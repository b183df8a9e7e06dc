#pragma once

#include "base/Any.h"
#include "base/List.h"
#include "engine/object/Ref.h"

namespace Zeph::I18n {

class LangSource;

/// Translates the texts that players see. A key is the Simplified Chinese source text, and is its own translation while
/// the service is off or that is the language.
///
/// Any thread may look up, and sees one consistent state. Only the main thread changes it.
namespace Lang {

/// What a key without a translation gives. Script code depends on the spelling.
enum class TranslationMissingResolvingType { Empty, Warnning, Fallback };

/// Installs the sources, in lookup order. Only warns when some are installed already; see `Reload`.
void Init(const List<Engine::Ref<LangSource>>& langSources);

/// Removes the sources, so that `Init` can install others.
void Reload();

String Get(const String& key);

/// The same translation as the table holds it: a right-to-left one neither joined nor put into visual order. For a
/// layout that wraps lines and turns them itself.
String GetInReadingOrder(const String& key);

/// The reading order of a right-to-left translation that `Get` gave out in visual order, lately enough to be
/// remembered; nothing for any other text. For a layout that turns lines itself.
std::optional<String> ReadingOrderOf(const String& shown);

/// Fills the translation's placeholders, unless there are no arguments. Throws a format error when they do not fit.
String Get(const String& key, const std::vector<Any>& args);

inline String Translate(const String& s)
{
    return Get(s);
}

/// Translates a server message: a key, or {"text": message, "args": [message, ...]}. What is neither is looked up
/// whole.
String TranslateJsonString(const String& jsonStr);

/// Translates "LangKey(key)_LangArgs(a,b)", whose placeholders count from 1. Any other text comes back unchanged.
String TranslateFromDB(const String& text);

/// Whether a source of any language holds the key.
bool HasKey(const String& key);

/// A system's language name as a code: "en_US" gives "en_us" and "zh_Hant_TW" gives "zh_hant".
String GetFormatLangCode(const String& lang);

String CurrentLangCode();
void SetCurrentLangCode(const String& langCode);

inline String GetBaseLangsToString()
{
    return CurrentLangCode();
}

void SetCurrentLangCountry(const String& country);

bool Enabled();
void SetEnabled(bool enabled);

bool HasInited();
void SetHasInited(bool hasInited);

TranslationMissingResolvingType HowToResolveTranslationMissing();
void SetHowToResolveTranslationMissing(TranslationMissingResolvingType policy);

/// While set, translations come joined and in visual order. Follows the language code.
bool IsRight2Left();
void SetIsRight2Left(bool isRight2Left);

/// Main thread only.
const std::vector<Engine::Ref<LangSource>>& Sources();

} // namespace Lang
} // namespace Zeph::I18n
