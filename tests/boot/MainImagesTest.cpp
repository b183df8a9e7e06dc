/*
 * Launches the app against a scripted native side and checks which splash pictures, login
 * background, logo and language come out. Each test fills the shared answers before a launch, the
 * bridge function below hands them to the code under test, and the scene is then inspected by
 * path. Answers stay in force between launches within a test, so a later launch builds on the
 * earlier ones.
 */
#include "BootTest.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/object/RectTransform.h"
#include "engine/render/texture/Sprite.h"
#include "i18n/LangSave.h"
#include "platform/PlatformSdk.h"
#include "platform/native/Shell.h"
#include "resources/bundles/ZpResData.h"

namespace {

/// What the app's native side answers, by function; the generic call's by its question.
std::map<std::string, std::string> answers;

} // namespace

// The returned pointer refers to the text inside the map, so it holds only until that answer is
// changed. A question without an answer gets an empty string.
const char* ZephNativeBridge(const char* funcName, const char* param)
{
    // A generic call carries its question in the JSON: {"func":"getLanguage"} looks up
    // getLanguage, whatever funcName says.
    const bool isGeneric = std::string_view(param).starts_with("{\"func\"");
    return answers[isGeneric ? Zeph::Json::parse(param).at("func").get<std::string>() : funcName].c_str();
}

namespace Zeph::Testing {
namespace {

using namespace Engine;
using namespace testing;

class MainImagesTest : public BootTest {
protected:
    MainImagesTest()
    {
        PlatformSdk::SetPlatformType(PlatformType::Ios);
        // Replaces the whole map, so nothing set by an earlier test is left.
        answers = {{"needShowFlashScreen", "0"}, {"isFunctionOpen", "0"}};
        // The decoder goes by the data, so one picture serves under every extension.
        const std::string picture(AsText(New<Texture2D>(30, 20)->EncodeToPng()));
        for (const char* name : {"background.jpg", "logo.png", "flash_0.jpg"})
            content.Add(std::string("Files/Login/") + name, picture);
    }

    // Gives null both when the object is missing and when it has no Image, which lets the tests
    // check that a splash is gone.
    static Ref<Image> ImageAt(const String& path)
    {
        const Ref<SceneObject> object = SceneObject::Find("/Background/Canvas/" + path);
        return object ? object->GetComponent<Image>() : nullptr;
    }
};

struct SplashCase {
    std::map<std::string, std::string> Answers;
    std::vector<String> Sprites;
};

class SplashTest : public MainImagesTest, public WithParamInterface<SplashCase> {};

TEST_P(SplashTest, ShowsWhatThePlatformSelectsOncePerProcess)
{
    // Drops the fixture's default answers, so a case has to state all that it depends on.
    answers = GetParam().Answers;
    Launch();
    // Only the first is decoded before the first frame.
    for (size_t i = 1; i < GetParam().Sprites.size(); ++i)
        EXPECT_FALSE(ZpResData::CachedAsset.contains("flash/" + GetParam().Sprites[i]));
    for (const String& name : GetParam().Sprites) {
        StepSeconds(1);
        const Ref<Image> splash = ImageAt("Flash/flashScreen");
        EXPECT_EQ(splash->GetSprite()->Name(), name);
        EXPECT_EQ(splash->GetColor().a, 1);
        StepSeconds(1);
        EXPECT_LT(splash->GetColor().a, 0.5f);
        // Completes 2.45 seconds per picture: opaque after one, below half after two, and replaced
        // or removed by the next check.
        StepSeconds(0.45);
    }
    EXPECT_FALSE(ImageAt("Flash/flashScreen"));
    Launch();
    EXPECT_FALSE(ImageAt("Flash/flashScreen"));
}

// In the third case the second sprite has no name, yet it must take its full turn like the others.
INSTANTIATE_TEST_SUITE_P(Platforms, SplashTest,
    Values(SplashCase{{{"needShowFlashScreen", "0"}, {"isFunctionOpen", "1"}}, {"flash_oversea"}},
        SplashCase{{{"needShowFlashScreen", "1"}, {"isFunctionOpen", "1"}}, {"flash_zeph", "flash_0"}},
        SplashCase{{{"needShowFlashScreen", "2"}, {"isFunctionOpen", "1"}, {"NeedAddFlash", "2"}}, {"flash_zeph", ""}},
        SplashCase{{{"needShowFlashScreen", "1"}, {"isFunctionOpen", "0"}}, {"flash_0"}}));

TEST_F(MainImagesTest, ThePlatformSelectsBackgroundAndLogo)
{
    Launch();
    EXPECT_TRUE(ImageAt("Bg/LoginHero"));

    answers["NeedResetBack"] = "2";
    answers["NeedResetLogo"] = "3";
    Launch();
    EXPECT_EQ(ImageAt("Bg")->GetSprite()->GetRect().Size(), Vector2(30, 20));
    // The 30 by 20 picture is stretched to the full background size, while the logo below keeps
    // the picture's own size.
    EXPECT_EQ(ImageAt("Bg")->GetRectTransform()->SizeDelta(), Vector2(750, 1334));
    EXPECT_EQ(ImageAt("Bg/logo")->GetRectTransform()->SizeDelta(), Vector2(30, 20));
    EXPECT_EQ(ImageAt("Bg/logo")->GetTransform()->LocalPosition(), Vector3(0, 400, 0));

    answers["NeedResetLogo"] = "1";
    // NeedResetBack is still "2", so this launch does meet the damaged picture and has to get past
    // it.
    WriteData("Login/background.jpg", "damaged");
    Launch();
    EXPECT_EQ(ImageAt("Bg")->GetSprite()->Name(), "background");
    EXPECT_EQ(ImageAt("Bg/logo")->GetSprite()->Name(), "logo");
}

TEST_F(MainImagesTest, TheDeviceChoosesTheLanguageUnlessASupportedOneIsSaved)
{
    // The columns are language, country, saved code and expected code. Country is matched by case:
    // zh with cn gives zh_cn, but with CN zh_tw, as does en. The saved en_US is not accepted, so
    // ko_kr follows from the device, whereas ja_jp overrides it.
    const std::array<std::string, 4> cases[] = {{"en", "us", "", "zh_tw"}, {"zh", "cn", "", "zh_cn"},
        {"zh", "CN", "", "zh_tw"}, {"ko", "kr", "en_US", "ko_kr"}, {"ko", "kr", "ja_jp", "ja_jp"}};
    for (const auto& [language, country, saved, expected] : cases) {
        answers["getLanguage"] = language;
        answers["getAppCountry"] = country;
        // Needed for every case, because a launch saves its choice and the next one would find it.
        I18n::LangSave::SetSavedLangCode(saved);
        Launch();
        EXPECT_EQ(I18n::LangSave::SavedLangCode(), expected) << language << '_' << country;
    }
}

} // namespace
} // namespace Zeph::Testing
