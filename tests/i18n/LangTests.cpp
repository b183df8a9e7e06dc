/*
 * Exercises the translation service with three sources, ko_kr, ko and en, that the fixture
 * installs anew for each test. Get looks up a key in the current language and treats a miss by the
 * chosen policy; the JSON and database forms unpack a key with arguments first. The service is
 * static, so language and policy carry over from one call to the next within a test.
 */
#include "base/Json.h"
#include "engine/object/Instantiate.h"
#include "engine/reflect/Registry.h"
#include "i18n/Bindings.h"
#include "i18n/Languages.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <thread>

namespace Zeph::I18n {
namespace {

using namespace Testing;
using Policy = Lang::TranslationMissingResolvingType;

class LangTest : public EngineTest {
protected:
    LangTest()
    {
        InstallLanguages("ko_kr",
            {{"ko_kr", {{"甲", "ko_kr A"}, {"一\n二", "lines"}, {"{0}打{1}", "{1} hit by {0}"}}},
                {"ko", {{"甲", "ko A"}, {"乙", "ko B"}}}, {"en", {{"乙", "en B"}, {"丙", "en C"}}}});
    }
};

TEST_F(LangTest, ResolvesAMissByLanguageAndPolicy)
{
    // Fallback goes from ko_kr to ko to en and at last to the key without its carriage return. The
    // two Chinese codes give the key back as it came, even where en has a text or the policy is
    // Empty. Empty does not look further: ko has the fourth key's text, yet the result is "".
    const struct {
        const char* Code;
        Policy Missing;
        const char* Key;
        const char* Expected;
    } cases[] = {
        {"ko_kr", Policy::Fallback, "甲", "ko_kr A"},
        {"ko_kr", Policy::Fallback, "乙", "ko B"},
        {"ko_kr", Policy::Fallback, "丙", "en C"},
        {"ko_kr", Policy::Fallback, "丁\r", "丁"},
        {"ko_kr", Policy::Fallback, "一\r\n二", "lines"},
        {"zh_hant", Policy::Fallback, "丙", "丙"},
        {"zh_sg", Policy::Empty, "甲\r", "甲\r"},
        {"ko_kr", Policy::Empty, "乙", ""},
        {"ko_kr", Policy::Warnning, "丙", "<!-Missing translation [ko_kr]:[丙]-!>"},
        {"ko_kr", Policy::Warnning, "", "<!-Missing key [ko_kr]:[]-!>"},
    };
    for (const auto& test : cases) {
        Lang::SetCurrentLangCode(test.Code);
        Lang::SetHowToResolveTranslationMissing(test.Missing);
        EXPECT_EQ(Lang::Get(test.Key), test.Expected) << test.Code << " " << test.Key;
    }
    Lang::SetHowToResolveTranslationMissing(static_cast<Policy>(7));
    // A policy outside the enum shows up at a miss, so the key must be one that no source has.
    EXPECT_THROW(Lang::Get("丁"), Error);
}

TEST_F(LangTest, KeepsItsSourcesUntilItIsReloaded)
{
    // The check for a second Init comes before the one for an empty list, so this warns; after
    // Reload the same call throws.
    Lang::Init({});
    EXPECT_THAT(TakeLog(Engine::LogType::Warning), testing::ElementsAre("The Lang has inited, needn't init again."));
    EXPECT_EQ(Lang::Get("甲"), "ko_kr A");

    Lang::Reload();
    EXPECT_EQ(Lang::Get("甲"), "甲");
    EXPECT_THROW(Lang::Init({}), Error);
}

TEST_F(LangTest, TranslatesServerAndDatabaseTexts)
{
    // Get would now give "" for a miss, but messages still fall back: argument 0 comes from ko and
    // the nested argument 1 from en.
    Lang::SetHowToResolveTranslationMissing(Policy::Empty);
    EXPECT_EQ(
        Lang::TranslateJsonString(R"({"text":"{0}打{1}","args":["乙","{\"text\":\"丙\"}"]})"), "en C hit by ko B");
    for (const char* unreadable : {"{not json}", "[1]", R"({"text":"{3}","args":["a"]})"})
        EXPECT_EQ(Lang::TranslateJsonString(unreadable), unreadable);

    // Database placeholders count from one, so {1} and {2} become the key's {0} and {1}. Text
    // around the pattern is dropped.
    EXPECT_EQ(Lang::TranslateFromDB("dropped LangKey({1}打{2})_LangArgs(a,(b)) dropped"), "(b) hit by a");
    EXPECT_EQ(Lang::TranslateFromDB("LangKey(a)_LangArgs()"), "LangKey(a)_LangArgs()");
    EXPECT_THROW(Lang::Get("{0}打{1}", {"only one"}), FormatError);
    // With no arguments the text is not formatted, so its placeholders remain; with too few it
    // throws.
    EXPECT_EQ(Lang::Get("{0}打{1}", {}), "{1} hit by {0}");
}

TEST_F(LangTest, HostileMessagesEndInAText)
{
    const String deep = String::Repeat('[', 100000) + String::Repeat(']', 100000);
    EXPECT_EQ(Lang::TranslateJsonString(deep), deep);

    String copies;
    for (int i = 0; i < 100; ++i)
        copies += "{0}";
    String bomb = "x";
    // Eight levels of a hundred copies would expand to 100^8 = 10^16 pieces, so the output has to
    // be bounded.
    for (int level = 0; level < 8; ++level)
        bomb = ToJsonText({{"text", "." + copies}, {"args", Json::array({bomb})}});
    EXPECT_LT(Lang::TranslateJsonString(bomb).Length(), 1 << 25);

    // A hundred fields padded to 999,999 would make almost 100 million characters; the message
    // comes back unexpanded.
    const String padded = ToJsonText({{"text", "." + copies.Replace("0", "0,999999")}, {"args", Json::array({"x"})}});
    EXPECT_EQ(Lang::TranslateJsonString(padded).Length(), padded.Length());
}

TEST_F(LangTest, ARightToLeftTranslationKeepsItsPlaceholders)
{
    InstallLanguages("ar",
        {{"ar", {{"甲", u"{0} \u0628 {1}/{2:D2} \u2460"}, {"乙", u"<color={0}>\u0628 {1} \u062A</color>"}}},
            {"en", {{"丙", "got {0} of {1}"}}}});
    // The text is already turned when the values go in: {0} reads first and so stands at the
    // right, while "{1}/{2:D2}" keeps its order and format.
    EXPECT_EQ(Lang::Get("甲", {"name", 3, 5}), u"3/05 \u2460 \u0628 name");
    EXPECT_EQ(Lang::Get("乙", {"red", 7}), u"<color=red>\u062A 7 \u0628</color>");
    EXPECT_EQ(Lang::Get("丙", {3, 5}), "got 3 of 5");
    // A layout that wraps and turns lines itself takes them as they read.
    EXPECT_EQ(Lang::GetInReadingOrder("乙"), u"<color={0}>\u0628 {1} \u062A</color>");
    EXPECT_EQ(Lang::GetInReadingOrder("丁"), "丁");
}

TEST_F(LangTest, AnotherThreadNeverSeesAMessagesPolicyOrHalfASource)
{
    Lang::SetHowToResolveTranslationMissing(Policy::Empty);
    const auto source = Lang::Sources()[0];
    std::atomic<bool> done = false;
    std::atomic<int> wrong = 0;
    std::thread receiver([&] {
        // A fallback policy leaking from the other thread would give "en C" for the first key, and
        // a dictionary caught half rebuilt would miss the second.
        while (!done)
            wrong += !Lang::Get("丙").IsEmpty() || Lang::Get("甲") != "ko_kr A";
    });
    for (int i = 0; i < 5000; ++i) {
        Lang::TranslateJsonString("丙");
        source->UpdateDictionary();
    }
    done = true;
    // The receiver uses locals by reference, so it must end before they do.
    receiver.join();
    EXPECT_EQ(wrong, 0);
}

TEST_F(LangTest, ASourceKeepsItsListsPaired)
{
    Engine::Registry::Global().Include(RegisterI18nBindings);
    const auto source = Lang::Sources()[2];
    // The new key first gets the same text as another key, so replacing by text instead of by key
    // would change the wrong entry.
    source->Replace("丁", "en B");
    source->Replace("丁", "en D");
    EXPECT_THROW(source->Add("乙", "again"), ArgumentError);

    const auto copy = Instantiate(source->GetSceneObject())->GetComponent<LangSource>();
    EXPECT_THAT(copy->GetTranslationListInternal(), testing::ElementsAre("en B", "en C", "en D"));
    EXPECT_EQ(copy->Get("丁"), String("en D"));
}

} // namespace
} // namespace Zeph::I18n
