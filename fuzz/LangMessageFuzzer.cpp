#include "base/Error.h"
#include "engine/object/Bindings.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/Registry.h"
#include "i18n/Lang.h"
#include "i18n/LangSource.h"

using namespace Zeph;
using namespace Zeph::I18n;

namespace {

/// Translations with placeholders, in a left-to-right and a right-to-left language.
void InstallLanguages()
{
    const std::vector<std::pair<String, std::vector<std::pair<String, String>>>> languages = {
        {"en", {{"甲", "A"}, {"{0}打{1}", "{1} hit by {0}"}, {"乙{0}", "B {0:D3} {0}"}, {"丙", "{0}{0}{0}{0}"}}},
        {"ar", {{"甲", u"\u0628 {0} {1}"}, {"乙{0}", u"<color={0}>\u0628</color>"}}},
    };
    List<Engine::Ref<LangSource>> sources;
    for (const auto& [code, translations] : languages) {
        const auto source = Engine::SceneObject::Create()->AddComponent<LangSource>();
        source->SetLangCode(code);
        for (const auto& [key, text] : translations)
            source->Add(key, text);
        sources.Add(source);
    }
    Lang::Init(sources);
    Lang::SetEnabled(true);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Engine::Registry::Global().Include(Engine::RegisterObjectBindings);
    InstallLanguages();
    return 0;
}

/// The first byte picks the language and what a missing key gives; the rest is the server's text, in UTF-8.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    Lang::SetCurrentLangCode(data[0] & 1 ? "ar" : "en");
    Lang::SetHowToResolveTranslationMissing(static_cast<Lang::TranslationMissingResolvingType>((data[0] >> 1) % 3));
    const String text(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    // Whatever the server sends ends in a text, and one of bounded length.
    if (Lang::TranslateJsonString(text).Length() > (1 << 24))
        std::abort();
    try {
        // A database text whose placeholders do not fit its arguments is refused.
        if (Lang::TranslateFromDB(text).Length() > (1 << 24))
            std::abort();
    } catch (const FormatError&) {
    }
    return 0;
}
