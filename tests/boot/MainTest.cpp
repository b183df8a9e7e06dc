/*
 * Launches the game through the fixture and judges it from outside: by the lines the game scripts
 * log, the dialog on screen, the engine's warnings and errors, and the files in the writable
 * folder. Launch takes settings by name, such as AppVersion, and AwaitGame or AwaitDialog then
 * waits for the outcome. Taking a log empties it, so some tests take one early just to keep old
 * lines out of a later check. Several tests launch repeatedly on the same folder, where each
 * launch finds what the one before left behind.
 */
#include "BootTest.h"

#include "base/Directory.h"
#include "base/File.h"
#include "boot/LangIniter.h"
#include "boot/LoadingProfiler.h"
#include "boot/SimulateSwitchToBackground.h"
#include "boot/update/VersionManager.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/host/Application.h"
#include "engine/host/Preferences.h"
#include "engine/host/Screen.h"
#include "i18n/Lang.h"
#include "i18n/LangSave.h"
#include "i18n/views/ImageI18N.h"
#include "support/AllocationCounter.h"
#include "support/SmallDisk.h"
#include "ui/dialogs/Alert.h"
#include "ui/screen/BannerAdapter.h"
#include "ui/screen/ScreenAdapt.h"
#include "ui/screen/UiCamera.h"
#include "ui/screen/ZPCanvasScaler.h"

namespace Zeph::Testing {
namespace {

using namespace Engine;
using namespace I18n;
using namespace testing;

using MainTest = BootTest;

TEST_F(MainTest, StartsTheGameAndForwardsFramesAndNotifications)
{
    Launch();
    // AwaitGame hands over the lines it has already read, so those of the three frames are
    // appended to compare one whole sequence.
    std::vector<String> log = AwaitGame();
    StepFrames(3);
    for (const String& line : TakeGameLog())
        log.push_back(line);
    // The match is exact: three frames were stepped, yet one line of each kind is expected, so a
    // second start would show up here.
    EXPECT_THAT(log, ElementsAre("shipped started", "update", "late update"));
    EXPECT_EQ(Application::TargetFrameRate(), 60);

    // Under the sanitizer the counter also sees the script runtime's own calls of malloc.
#if !__has_feature(address_sanitizer)
    const AllocationCounter allocations;
    // The frames stepped above have already done whatever happens on first use; from here on a
    // frame must allocate nothing at all.
    StepFrames(10);
    EXPECT_EQ(allocations.Count(), 0u);
#endif

    const auto simulator = SceneObject::Create()->AddComponent<SimulateSwitchToBackground>();
    simulator->SendEnterBackgroundMessage();
    simulator->SendEnterFoegroundMessage();
    Application::Shutdown();
    // The way back mirrors the way out: the pause comes before the loss of focus, and focus
    // returns before the pause ends. Shutdown adds the last two lines, quit before destroy.
    EXPECT_THAT(
        TakeGameLog(), ElementsAre("pause True", "focus False", "focus True", "pause False", "quit", "destroy"));
}

TEST_F(MainTest, AGameThatCannotStartShowsTheAnswerAndLogsTheCause)
{
    Launch({{"_gameEntryClass", "Incomplete"}});
    // The dialog quotes the server's answer behind the text that the update failed; the missing
    // method is named in the error log.
    EXPECT_THAT(AwaitDialog(), StartsWith(R"(版本更新失败： {"type": 0})"));
    EXPECT_TRUE(TakeLog(LogType::Error).at(0).Contains("Can't find method: Incomplete.LateUpdate"));
    EXPECT_THAT(TakeGameLog(), IsEmpty());
}

TEST_F(MainTest, LaterChecksNeverStartASecondGame)
{
    Launch();
    AwaitGame();
    StepFrames(3);
    // Drops the lines of the first start, so that the empty log expected at the end speaks for the
    // later checks alone.
    TakeGameLog();

    VersionManager::CheckUpdate();
    // Waits until no dialog is left under AlertRoot, so that AwaitDialog below picks up the one
    // that belongs to its own check.
    ASSERT_TRUE(StepUntil([] { return !SceneObject::Find("AlertRoot")->GetTransform()->ChildCount(); }));
    server.OfferList("");
    server.Serve("/patch/_files.txt", "", 404);
    VersionManager::CheckUpdate();
    AwaitDialog();
    Press("Yes");

    server.Offer({});
    VersionManager::CheckUpdate();
    // With a game already running, a finished update asks the player to quit and come back in. Ok
    // only requests the quit, which is why the test shuts the application down itself.
    EXPECT_EQ(AwaitDialog(), "游戏更新成功，请退出后重新进入游戏 [退出游戏]");
    Press("Ok");
    EXPECT_TRUE(Application::QuitRequested());
    Application::Shutdown();
    EXPECT_THAT(TakeGameLog(), IsEmpty());
}

TEST_F(MainTest, ANewAppDiscardsTheOldPatchesUntilThatHasWorkedOnce)
{
    Launch({{"AppVersion", "1.0.0"}});
    // Version 1.0.0 of the app, patched up to 1.0.7: what a player has before the app itself is
    // replaced.
    VersionManager::SetVersion("1.0.7");
    const std::vector<std::string> patches = {
        "cfg", "_files.txt", "map", "resloadmanifest.asset", "AssetBundle/lang/a", "bifile/b"};
    for (const std::string& name : patches)
        WriteData(name, "old");
    WriteData("save", "kept");

    // The same AppVersion is no new app, so the patched version and the patch files survive the
    // launch.
    Launch({{"AppVersion", "1.0.0"}});
    EXPECT_EQ(VersionManager::GetVersion(), "1.0.7");
    for (const std::string& name : patches)
        EXPECT_EQ(ReadData(name), "old") << name;

    // Directories in place of files hold no patch: they are said and left, and the rest goes.
    for (const std::string& name : {"cfg", "map", "resloadmanifest.asset"}) {
        // The file has to go first, since its name must be free to become the directory that holds
        // "inside".
        File::Delete(content.WritableDir() + "/" + name);
        WriteData(name + "/inside", "");
    }
    Launch({{"AppVersion", "1.1.0"}});
    const std::vector<String> warnings = TakeLog(LogType::Warning);
    EXPECT_THAT(warnings, SizeIs(3));
    for (const String& warning : warnings)
        EXPECT_TRUE(warning.StartsWith("An old patch stays: ") && warning.EndsWith("Is a directory")) << warning;
    for (const std::string& name : {"_files.txt", "AssetBundle/lang/a", "bifile/b"})
        EXPECT_EQ(ReadData(name), "(none)") << name;
    // ReadData gives "(none)" for an absent file, so an empty text shows that the file in the
    // directory is still there.
    EXPECT_EQ(ReadData("map/inside"), "");
    EXPECT_EQ(ReadData("save"), "kept");
    // The patched 1.0.7 is forgotten and both versions follow the app, although three names could
    // not be deleted.
    EXPECT_EQ(VersionManager::GetVersion(), "1.1.0");
    EXPECT_EQ(VersionManager::GetOriginVersion(), "1.1.0");

    // Despite those warnings the clean-up counts as done for 1.1.0. If it ran again at the next
    // launch of the same app, it would delete patches that belong to it.
    WriteData("bifile/b", "new");
    Launch({{"AppVersion", "1.1.0"}});
    EXPECT_EQ(ReadData("bifile/b"), "new");
}

TEST_F(MainTest, AReadOnlyFolderStartsTheGameAndKeepsTheCleanUpForWhenItCanDelete)
{
    const SmallDisk disk(content.WritableDir());
    SKIP_UNLESS_MOUNTED(disk);
    // Gives the warnings of one launch on a read-only disk. The disk is writable again on return,
    // so the caller can place files for the next launch.
    const auto launchReadOnly = [&](const char* version) {
        disk.SetReadOnly(true);
        Launch({{"AppVersion", version}});
        // The game before says goodbye.
        TakeGameLog();
        EXPECT_THAT(AwaitGame(), Contains("shipped started"));
        disk.SetReadOnly(false);
        std::vector<std::string> warnings;
        for (const String& warning : TakeLog(LogType::Warning))
            warnings.push_back(warning.ToUtf8());
        return warnings;
    };
    // What is not there needs no deleting.
    EXPECT_THAT(launchReadOnly("1.0.0"), Each(Not(HasSubstr("old patch"))));

    WriteData("cfg", "old");
    WriteData("bifile/b", "old");
    // A read-only disk may cause other warnings too, hence the superset. The second one names the
    // folder bifile, not the file in it.
    EXPECT_THAT(launchReadOnly("2.0.0"),
        IsSupersetOf({AllOf(HasSubstr("An old patch stays"), HasSubstr("/cfg\": Read-only file system")),
            AllOf(HasSubstr("An old patch stays"), HasSubstr("/bifile\": Read-only file system"))}));
    EXPECT_EQ(ReadData("cfg"), "old");

    // The same version as before, now on a writable disk: the failed clean-up was not recorded as
    // done, so it runs again. The directories in the test above are different, as they are given
    // up after one try.
    Launch({{"AppVersion", "2.0.0"}});
    EXPECT_EQ(ReadData("cfg"), "(none)");
    EXPECT_EQ(ReadData("bifile/b"), "(none)");
    EXPECT_EQ(VersionManager::GetOriginVersion(), "2.0.0");
}

TEST_F(MainTest, AFullDiskStartsAndPlaysTheGameAndSavesWhatItCanLater)
{
    const SmallDisk disk(content.WritableDir());
    SKIP_UNLESS_MOUNTED(disk);
    // Filled before the launch, so that nothing the start wants to save finds room.
    disk.Fill();
    Launch({{"AppVersion", "1.0.0"}});
    EXPECT_THAT(AwaitGame(), Contains("shipped started"));
    StepFrames(3);
    EXPECT_THAT(TakeGameLog(), Contains("late update"));
    EXPECT_THAT(ReadData("preferences.json"), "(none)");

    disk.Free();
    // What could not be saved is still in memory, and Shutdown writes it now that there is room:
    // the version set while the disk was full reaches the file.
    Application::Shutdown();
    EXPECT_THAT(ReadData("preferences.json"), HasSubstr("\"1.0.0\""));
}

TEST_F(MainTest, ScriptsCheckTheVersionAndReportLoadingTimes)
{
    Launch({{"_gameEntryMethod", "Recheck"}, {"AppVersion", "1.2.3"}});
    const auto profiler = SceneObject::CreateRect()->AddComponent<LoadingProfiler>();
    profiler->TimeLogin = profiler->GetSceneObject()->AddComponent<Text>();

    // The number gives each part of the version three decimal digits: 1 * 1000000 + 2 * 1000 + 3 =
    // 1002003.
    EXPECT_EQ(AwaitGame().at(0), "1002003 of 1.2.3 at " + server.Url("/q27main/ovx/a.php"));
    EXPECT_EQ(profiler->TimeLogin->GetText(), "LoginTime: 250ms");
    EXPECT_TRUE(StepUntil([&] { return Value(TakeGameLog(), Contains("no error False NONE")); }));
    EXPECT_THAT(server.Requests().back().Target, HasSubstr("platform=hot_update&"));

    DestroyImmediate(profiler->GetSceneObject());
    // The setter is static and can be called with no profiler left, which it must survive.
    EXPECT_NO_THROW(LoadingProfiler::SetTimeLogin(1));
}

// A screen size in pixels and the layout expected for it.
struct StartShape {
    int Width;
    int Height;
    /// At the login.
    AdaptResolution Resolution;
    // Height that goes with a reference width of 750; 1334 is the least in the table, and taller
    // screens get more.
    float ReferenceHeight;
};

class StartShapeTest : public BootTest, public WithParamInterface<StartShape> {};

TEST_P(StartShapeTest, TheStartSceneItsCameraBarsAndLaterDialogsAgreeOnTheShape)
{
    const StartShape& shape = GetParam();
    // Set before the launch, because the start scene takes its shape from the screen.
    Screen::SetSize(shape.Width, shape.Height);
    Launch();
    StepFrames();
    EXPECT_EQ(ScreenAdapt::Resolution(), shape.Resolution);
    EXPECT_TRUE(ScreenAdapt::InLogin);

    // The viewport is in fractions of the screen, so it must lie within 0 and 1 whatever bars are
    // cut off.
    const Rect viewport = UiCamera::Camera()->Viewport;
    EXPECT_GE(viewport.x, 0);
    EXPECT_GE(viewport.y, 0);
    EXPECT_LE(viewport.x + viewport.width, 1);
    EXPECT_LE(viewport.y + viewport.height, 1);
    EXPECT_NEAR(ScreenAdapt::RealWidth / ScreenAdapt::RealHeight, ScreenAdapt::DesignAspect(), 1e-4);

    // Only a screen outside the accepted shapes gets bars.
    const Ref<SceneObject> banner = BannerAdapter::BannerCanvas->GetSceneObject();
    EXPECT_EQ(banner->ActiveSelf(), shape.Resolution != AdaptResolution::Expected);

    const Ref<SceneObject> dialog = Alert::Ok("?")->GetSceneObject();
    // Three canvases that come about in different ways, the last one after the start, must all use
    // the same reference size.
    for (const Ref<SceneObject>& object : {banner, SceneObject::Find("/Background/Canvas"), dialog}) {
        const auto scaler = object->GetComponent<ZPCanvasScaler>();
        EXPECT_EQ(scaler->ReferenceResolution.x, 750) << object->Name();
        EXPECT_NEAR(scaler->ReferenceResolution.y, shape.ReferenceHeight, 0.5) << object->Name();
        EXPECT_EQ(scaler->MatchWidthOrHeight, shape.Resolution == AdaptResolution::Horizontal ? 1 : 0);
    }
    EXPECT_THAT(TakeLog(LogType::Exception), IsEmpty());
}

// Scaled to a width of 750, 1080x2340 is 750 * 2340 / 1080 = 1625 high and 1125x2436 is 1624.
// 1080x1920 comes to 1333.3, just short of 1334, so it counts as too wide and keeps the height of
// 1334.
INSTANTIATE_TEST_SUITE_P(Shapes, StartShapeTest,
    Values(StartShape{750, 1334, AdaptResolution::Expected, 1334},
        StartShape{1080, 1920, AdaptResolution::Horizontal, 1334},
        StartShape{1080, 2340, AdaptResolution::Expected, 1625},
        StartShape{1125, 2436, AdaptResolution::Expected, 1624}),
    [](const TestParamInfo<StartShape>& info) {
        // Gives names such as 1080x2340. GoogleTest takes only letters, digits and underscores
        // here and wants each name once, so two rows of the same size would clash.
        return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height);
    });

TEST_F(MainTest, TheLanguageIsSettledAndItsSourceFallsBack)
{
    for (const std::string code : {"pt", "en"}) {
        // Keys and values are paired by position. The value names its language, so a text shows
        // which source it came from.
        const Json source = {{"_langCode", code}, {"_keys", {"好"}}, {"_values", {"good in " + code}}};
        content.Add("Lang/" + code + "_pfb/LangSource.prefab", Json{{"components", {{"LangSource", source}}}}.dump());
    }
    LangSave::SetSavedLangCode("en_US");
    Launch();
    // The saved en_US does not outlast the start: the saved code becomes zh_cn and the current one
    // zh.
    EXPECT_EQ(LangSave::SavedLangCode(), "zh_cn");
    EXPECT_EQ(Lang::CurrentLangCode(), "zh");

    // Saved code, expected language and expected text: pt_br is cut to pt, xx_yy has no source and
    // falls back to en, and zh_sg becomes zh, where the key itself is the text.
    const std::tuple<String, String, String> cases[] = {
        {"pt_br", "pt", "good in pt"}, {"xx_yy", "en", "good in en"}, {"zh_sg", "zh", "好"}};
    for (const auto& [saved, code, text] : cases) {
        LangSave::SetSavedLangCode(saved);
        Lang::Reload();
        LangIniter::Init();
        EXPECT_EQ(Lang::CurrentLangCode(), code);
        EXPECT_EQ(ImageI18N::TargetLangCode, code);
        EXPECT_EQ(Lang::Get("好"), text);
    }
}

} // namespace
} // namespace Zeph::Testing
