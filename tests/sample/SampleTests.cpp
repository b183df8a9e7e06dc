// The sample game from the start scene on, against the dev server, played with injected input.

#include "base/Directory.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/Numeric.h"
#include "base/Settings.h"
#include "bindings/AllBindings.h"
#include "boot/Main.h"
#include "devserver/game/GameServer.h"
#include "devserver/web/UpdateService.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/assets/SceneAsset.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Selectable.h"
#include "engine/canvas/editing/InputField.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/host/Application.h"
#include "engine/host/Frame.h"
#include "engine/host/Screen.h"
#include "engine/host/Time.h"
#include "engine/host/Window.h"
#include "engine/object/Scene.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/SavedValues.h"
#include "engine/render/Graphics.h"
#include "engine/render/texture/Texture2D.h"
#include "i18n/Lang.h"
#include "i18n/text/ZPText.h"
#include "platform/PlatformSdk.h"
#include "richtext/hypertext/HyperlinkText.h"
#include "support/InjectedInput.h"
#include "support/PixelTest.h"
#include "support/ResidentMemory.h"
#include "support/ScreenShapes.h"
#include "support/SmallDisk.h"
#include "support/VirtualDisplay.h"
#include "support/ui/UiTest.h"
#include "ui/dialogs/Alert.h"
#include "ui/dialogs/AlertOk.h"
#include "ui/extension/Lookup.h"
#include "ui/screen/BannerAdapter.h"
#include "ui/screen/ScreenAdapt.h"
#include "ui/toasts/MessageManager.h"

#include <regex>

namespace Zeph {
namespace {

using namespace Engine;
using namespace Testing;
namespace Lang = I18n::Lang;

// Owns the two dev servers and plays the game by clicking objects found by path. StartAndLogIn has
// to come first, because the other steps start from the home screen that it reaches. The visits to
// screens return there, so they can follow one another.
class Player {
public:
    /// `look` is called with a name at each sight worth a screenshot.
    explicit Player(Action<std::string> look) : _look(std::move(look))
    {
        // Keeps the test out of the user's own keyring.
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
        // The order matters from here on: the settings are loaded before one of them is
        // overridden, and the game server starts before the update service, which is given its
        // port and whose address then goes into the override.
        Application::SetReadOnlyPath(BuildDir() + "/sample/readonly");
        Settings::Load(Application::ReadOnlyPath() + "/settings.json");
        _game.emplace();
        _web.emplace(DevServer::UpdateService::Options{.GamePort = _game->Port()});
        Settings::Override({{"servers", {{"development", _web->Url()}}}});
        PlatformSdk::SetPlatformType(PlatformType::Local);
    }

    // The body runs before the members are destroyed, so both servers are still up while the
    // application shuts down.
    ~Player() { Application::Shutdown(); }

    // A failed ASSERT leaves just this function, not the test that called it. Callers therefore
    // wrap it in ASSERT_NO_FATAL_FAILURE, without which they would go on to press buttons that are
    // not there.
    void StartAndLogIn(const char* appMode, const char* name = "Ada")
    {
        const Ref<SceneObject> scene = BuiltInAssets::Load<SceneAsset>("Start")->Objects();
        // The mode is written into the loaded objects before Scene::Load, so Main has it from its
        // first frame.
        ReadSavedFields(*scene->GetComponentInChildren<Main>(true), {{"_appmode", appMode}}, nullptr);
        Scene::Load(scene);
        // Twenty steps of a quarter second take the game through five seconds of splash before the
        // wait for the shell begins.
        for (int splash = 0; splash < 20; ++splash)
            Frame::Step(0.25);
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(SceneObject::Find("/Shell")); }));
        ASSERT_EQ(TextAt("/Shell/Home/Card/Status"), "Not logged in");

        Press("/Shell/Home/Card/Login");
        Press("/pfb_LocalAccount/Box/Account");
        Type(name);
        Press("/pfb_LocalAccount/Box/Password");
        Type("secret");
        _look("login");
        Press("/pfb_LocalAccount/Box/Login");
        ASSERT_TRUE(Shows("/Shell/Home/Card/Well/Answer", R"(The server answered {"request":1})"));
        StepSeconds(3);
        _look("home");
    }

    // Needs the home screen in English and the default name, since the Chinese status it expects
    // has Ada built in. The second press restores the language for the steps that follow.
    void SwitchLanguageAndBack()
    {
        Press("/Shell/Home/Language");
        EXPECT_EQ(TextAt("/Shell/Home/Card/Status"), "已登录：Ada");
        _look("home-chinese");
        Press("/Shell/Home/Language");
    }

    void VisitEveryScreen()
    {
        // Menu titles are looked up by their Chinese text, so the tour works in whichever language
        // is on at the time.
        Open(Lang::Get("英雄"));
        EXPECT_EQ(TextAt("/Shell/Page/Body/Cell"), "<b>" + Lang::Get("名字") + "</b>");
        Leave("heroes", "/Shell/Page/Back");

        Open(Lang::Get("世界地图"));
        // The hint is kept to compare with the caption after a click slightly above and right of
        // the screen's middle; any other caption counts as a reaction.
        const String hint = TextAt("/MapScreen/Canvas/Banner/Caption");
        ClickAt(Vector2(Screen::Width(), Screen::Height()) * 0.55f);
        EXPECT_NE(TextAt("/MapScreen/Canvas/Banner/Caption"), hint);
        Leave("map", "/MapScreen/Canvas/Back");

        Open(Lang::Get("控件"));
        Fling(ScreenPointOf(At("/Shell/Page/Body/Widgets/List")), {0, 100});
        Leave("widgets", "/Shell/Page/Back");

        Open(Lang::Get("聊天"));
        Leave("chat-empty", "/Shell/Page/Back");

        Open(Lang::Get("模型"));
        // The details window is looked at while it is open and closed again before the screen's
        // own Back is pressed.
        Press("/ModelScreen/Canvas/Details");
        StepSeconds(0.3);
        _look("model-details");
        Press("/ModelScreen/Canvas/Window/Panel/Close");
        Leave("model", "/ModelScreen/Canvas/Back");
    }

    // Opens the screen by its English title, so the language must be English when this is called.
    void Chat()
    {
        const String chat = "/Shell/Page/Body/Chat/";
        // Queried anew on each call, because lines are added while the test waits for them.
        const auto lines = [&] {
            return At(chat + "View")->GetSceneObject()->GetComponentsInChildren<HyperlinkText>();
        };
        Open("Chat");
        Press(chat + "Input");
        Type("Good morning 😎 ");
        Press(chat + "Emoji/Key2");
        Press(chat + "Send");
        Press(chat + "Input");
        // A size far beyond int and a picture that does not exist: such a message must still
        // become a line, and the tests check afterwards that no error was logged.
        Type("{1f600|99999999999} {0x02=No/Such/Icon}");
        PressKey(KeyCode::Return);
        Press(chat + "Share");
        // One line each from the Send button, the Return key and the Share button.
        ASSERT_TRUE(StepUntil([&] { return lines().size() == 3; }));
        StepFrames(3);
        // The face that was typed and the one from the emoji key.
        EXPECT_EQ(lines()[0]->Parsed().Emojis.size(), 2u);

        const Ref<HyperlinkText> place = lines()[2];
        EXPECT_TRUE(place->GetSceneObject()->GetComponentInChildren<Image>()->IsActiveAndEnabled());
        const std::vector<Rect> boxes = place->Parsed().Hrefs.at(0).boxes;
        // The shared link wraps, and both of its parts have to answer a click.
        ASSERT_EQ(boxes.size(), 2u);
        for (const Rect& box : boxes) {
            // The hint from the previous click must be gone first, or it would satisfy the check
            // for the next one.
            StepSeconds(4);
            ASSERT_FALSE(SceneObject::Find("Hint"));
            // Turns a local point into a fraction of the label's rectangle, which is what
            // ScreenPointOf takes: in a label from -100 to 100, a centre at 50 becomes 0.75.
            const Vector2 at = (box.Center() - place->GetRect().Min()) / place->GetRect().Size();
            ClickAt(ScreenPointOf(place, at));
            StepSeconds(0.3);
            EXPECT_EQ(At("Hint")->GetSceneObject()->GetComponentInChildren<Text>()->GetText(), "Marching to 312,87");
        }
        Leave("chat", "/Shell/Page/Back");
    }

    /// Lines that players type in right-to-left scripts, mixed with English, numbers and links, and in Thai.
    void ChatInOtherScripts()
    {
        const String chat = "/Shell/Page/Body/Chat/";
        const std::vector<String> typed = {u"\u0645\u0631\u062D\u0628\u0627 Zeph 2.0 \u0641\u064A "
                                           u"https://example.com/a?b=42 \u0627\u0644\u064A\u0648\u0645",
            u"\u05E9\u05DC\u05D5\u05DD Zeph 2.0, \u05E0\u05EA\u05E8\u05D0\u05D4 \u05D1-3 \u05DE\u05D7\u05E8",
            u"\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35\u0E04\u0E23\u0E31\u0E1A \u0E44\u0E1B\u0E17\u0E35\u0E48"
            u"\u0E40\u0E2B\u0E21\u0E37\u0E2D\u0E07\u0E17\u0E2D\u0E07 a\u0354 e\u0367"};
        Open("Chat");
        for (const String& line : typed) {
            Press(chat + "Input");
            Type(line);
            Press(chat + "Send");
        }
        const auto lines = [&] {
            return At(chat + "View")->GetSceneObject()->GetComponentsInChildren<HyperlinkText>();
        };
        ASSERT_TRUE(StepUntil([&] { return lines().size() == typed.size(); }));
        StepFrames(3);
        // Each right-to-left line begins on the right, and "Zeph 2.0" reads from the left.
        for (size_t i = 0; i < 2; ++i) {
            // The loop stops before the third line, which is Thai and runs from left to right.
            const Ref<HyperlinkText> line = lines()[i];
            // The left corner of a unit. Positions in the typed text can serve as vertex numbers
            // because these lines hold no markup that would change their length.
            const auto x = [&](int unit) { return line->GetMesh().GetVertex(4 * unit).Position.x; };
            const int zeph = typed[i].IndexOf("Zeph");
            EXPECT_GT(x(0), x(zeph)) << i;
            EXPECT_LT(x(zeph), x(zeph + 1)) << i;
            // In "Zeph 2.0" the digits 2 and 0 are the units 5 and 7, so the number must read from
            // the left as well.
            EXPECT_LT(x(zeph + 5), x(zeph + 7)) << i;
        }
        Leave("chat-scripts", "/Shell/Page/Back");

        // A dialog and a toast with the same kind of text.
        const String message = u"\u05E9\u05DC\u05D5\u05DD Zeph 2.0 \u05DE\u05D7\u05E8";
        MessageManager::Show(message);
        const Ref<AlertOk> dialog = Alert::Ok(message);
        StepSeconds(0.5);
        _look("dialog-hebrew");
        for (const Ref<ZPText>& text : dialog->GetSceneObject()->GetComponentsInChildren<ZPText>()) {
            // The dialog has other texts too, such as its button. In the message, unit 0 is the
            // first Hebrew letter and unit 5 the Z after four letters and a space; the Hebrew has
            // to be on the right.
            if (text->GetText() == message)
                EXPECT_GT(text->GetMesh().GetVertex(0).Position.x, text->GetMesh().GetVertex(4 * 5).Position.x);
        }
        ClickPart(dialog, "Box/Ok");
    }

    void LoseTheConnectionAndComeBack()
    {
        // The connection is cut from the server's side, so the client has to notice the loss by
        // itself.
        for (const auto& peer : _game->Peers())
            peer->Close();
        ASSERT_TRUE(StepUntil([] { return !OpenDialogs<AlertOk>().empty(); }));
        _look("disconnected");
        ClickPart(OpenDialogs<AlertOk>()[0], "Box/Ok");
        ASSERT_TRUE(Shows("/Shell/Home/Card/Status", "Disconnected"));

        // The old answer stays on the screen after the loss, so a second login is recognised by
        // the text changing. It ends logged in as Ada, ready for another round.
        const String lastAnswer = TextAt("/Shell/Home/Card/Well/Answer");
        Press("/Shell/Home/Card/Login");
        ASSERT_TRUE(StepUntil([&] { return TextAt("/Shell/Home/Card/Well/Answer") != lastAnswer; }));
        EXPECT_EQ(TextAt("/Shell/Home/Card/Status"), "Logged in as Ada");
    }

private:
    // Throws when nothing is found, so a wrong path ends the test with its name in the message
    // instead of a null access.
    static Ref<Transform> At(const String& path)
    {
        const Ref<SceneObject> object = SceneObject::Find(path);
        if (!object)
            throw Error("Nothing is shown at " + path);
        return object->GetTransform();
    }

    static String TextAt(const String& path) { return At(path)->GetComponent<Text>()->GetText(); }
    static void Press(const String& path) { ClickPart(At(path), ""); }

    // The object must exist while this waits, because At throws on a missing path rather than
    // counting it as not yet shown.
    static bool Shows(const String& path, const String& text)
    {
        return StepUntil([&] { return TextAt(path) == text; });
    }

    // Compares the labels with the whole title and clicks the first match. A title in the wrong
    // language is an error, not a silent skip.
    static void Open(const String& title)
    {
        for (const Ref<Text>& label : At("/Shell/Home/Menu")->GetSceneObject()->GetComponentsInChildren<Text>()) {
            if (label->GetText() == title)
                return ClickPart(label, "");
        }
        throw Error("The menu has no " + title);
    }

    // Waits 0.3 seconds before the look, then goes back. Home must be active afterwards, which is
    // what the next Open depends on.
    void Leave(const std::string& screen, const String& backButton)
    {
        StepSeconds(0.3);
        _look(screen);
        Press(backButton);
        const Ref<SceneObject> home = SceneObject::Find("/Shell/Home");
        EXPECT_TRUE(home && home->ActiveInHierarchy())
            << screen << ": " << testing::PrintToString(backButton) << " took no click";
    }

    Action<std::string> _look;
    // Both are optional because they can be built only after the settings are loaded in the
    // constructor's body. Members are destroyed in reverse order, so the update service goes
    // before the game server whose port it uses.
    std::optional<DevServer::GameServer> _game;
    std::optional<DevServer::UpdateService> _web;
};

/// Comes before the other fixtures: the call interface's slots follow the order of registration.
struct ClientBindings {
    ClientBindings() { Registry::Global().Include(RegisterAllBindings); }
};

// Bases are constructed in the order in which they are listed, so ClientBindings has to stay in
// front of PixelTest to register first. The other fixtures for the sample keep the same order.
class SampleTest : ClientBindings, public testing::WithParamInterface<const char*>, public PixelTest {
protected:
    SampleTest() : PixelTest(375, 667) {}
};

TEST_P(SampleTest, LogsInVisitsEveryScreenAndRecoversFromALostConnection)
{
    Player player([&](const std::string& name) { SaveScreenshot(std::string("sample-") + GetParam() + "-" + name); });
    ASSERT_NO_FATAL_FAILURE(player.StartAndLogIn(GetParam()));
    player.SwitchLanguageAndBack();
    player.VisitEveryScreen();
    player.Chat();
    // Runs last because it cuts the connection; the chat before it needs the login to be intact.
    player.LoseTheConnectionAndComeBack();
    EXPECT_THAT(TakeLog(LogType::Error), testing::IsEmpty());
}

TEST_P(SampleTest, ChatsInRightToLeftScriptsAndThai)
{
    Player player([&](const std::string& name) { SaveScreenshot(std::string("sample-") + GetParam() + "-" + name); });
    ASSERT_NO_FATAL_FAILURE(player.StartAndLogIn(GetParam()));
    player.ChatInOtherScripts();
    EXPECT_THAT(TakeLog(LogType::Error), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Modes, SampleTest, testing::Values("InterpretedHotFix", "ReflectionHotFix"),
    [](const auto& info) { return info.param; });

// Walks from the object up to the root and puts each name in front, as in /Shell/Home/Card. A null
// transform gives an empty path.
String PathOf(Ref<Transform> transform)
{
    String path;
    for (; transform; transform = transform->Parent())
        path = "/" + transform->GetSceneObject()->Name() + path;
    return path;
}

/// Where the banner's bars are drawn now, in screen pixels.
std::vector<Rect> BarsShown()
{
    std::vector<Rect> bars;
    // No banner, or one that is switched off, means no bars rather than a failure.
    const Ref<Canvas> banner = BannerAdapter::BannerCanvas;
    if (!banner || !banner->IsActiveAndEnabled())
        return bars;
    // The names are matched as they are spelled, capitals included, and all four have to exist
    // because the result is used unchecked. Bars that are inactive are left out.
    for (const char* name : {"Top", "Bottom", "left", "right"}) {
        const auto bar = UguiExtension::Find<RectTransform>(banner->GetTransform(), name);
        if (bar->GetSceneObject()->ActiveInHierarchy())
            bars.push_back(Rect::FromMinMax(ScreenPointOf(bar, {0, 0}), ScreenPointOf(bar, {1, 1})));
    }
    return bars;
}

/// Fails for every control that a player cannot reach: one that leaves the screen, or that lies under the bars
/// beside or above a layout that the screen is too wide or too tall for.
void ExpectControlsInView(const std::string& sight)
{
    // One pixel of tolerance for rounding. The view and the screen grow by it and the control
    // shrinks by it before the bars are tested, so touching is allowed: a control that starts at
    // 100 clears a bar that ends at 100.5.
    constexpr float Slack = 1;
    const Rect view = Rect::FromMinMax(ScreenAdapt::RealOrigin - Vector2(Slack),
        ScreenAdapt::RealOrigin + Vector2(ScreenAdapt::RealWidth, ScreenAdapt::RealHeight) + Vector2(Slack));
    // Checked besides the view, because a layout may itself reach past the edge of the screen.
    const Rect screen = Rect::FromMinMax(Vector2(-Slack), Vector2(Screen::Width(), Screen::Height()) + Vector2(Slack));
    const std::vector<Rect> bars = BarsShown();
    for (const Ref<SceneObject>& root : Scene::Roots()) {
        for (const Ref<Selectable>& control : root->GetComponentsInChildren<Selectable>()) {
            // Controls that are hidden or disabled cannot be reached anyway and would give false
            // alarms.
            if (!control->IsActiveAndEnabled())
                continue;
            const Rect area = Rect::FromMinMax(ScreenPointOf(control, {0, 0}), ScreenPointOf(control, {1, 1}));
            const Rect inner = Rect::FromMinMax(area.Min() + Vector2(Slack), area.Max() - Vector2(Slack));
            // The first bar that overlaps is enough to fail, and the message names it.
            const auto covering = std::ranges::find_if(bars, [&](const Rect& bar) { return bar.Overlaps(inner); });
            EXPECT_TRUE(view.Contains(area.Min()) && view.Contains(area.Max()) && screen.Contains(area.Min()) &&
                screen.Contains(area.Max()) && covering == bars.end())
                << sight << ": " << PathOf(control->GetTransform()) << " lies at " << testing::PrintToString(area)
                << ", outside " << testing::PrintToString(view)
                << (covering == bars.end() ? "" : ", under the bar at " + testing::PrintToString(*covering));
        }
    }
}

/// Fails for every text shown that has an English word in it, leaving out the game's name, the button that changes
/// the language, the player's name and what the server says.
void ExpectNoEnglish(const std::string& sight, const String& player)
{
    // Two letters in a row count as a word, so a single letter, as in a coordinate or a unit,
    // passes.
    const std::regex word("[A-Za-z]{2,}");
    for (const Ref<SceneObject>& root : Scene::Roots()) {
        for (const Ref<Text>& text : root->GetComponentsInChildren<Text>()) {
            const String path = PathOf(text->GetTransform());
            if (!text->IsActiveAndEnabled() || path.EndsWith("/Well/Answer"))
                continue;
            // The name and the markup go before the search, since both may hold Latin letters:
            // <b>Zeph</b> loses its tags here and the game's name in the next step.
            std::string shown =
                std::regex_replace(text->GetText().Replace(player, "").ToUtf8(), std::regex("<[^>]*>"), "");
            shown = std::regex_replace(shown, std::regex("Zeph|EN / "), "");
            EXPECT_FALSE(std::regex_search(shown, word)) << sight << ": " << path << " shows " << shown;
        }
    }
}

class SampleScreens : ClientBindings, public testing::WithParamInterface<ScreenShape>, public PixelTest {
protected:
    SampleScreens() : PixelTest(GetParam().Width, GetParam().Height) {}
};

TEST_P(SampleScreens, EveryScreenKeepsItsControlsOnTheScreenAndOutsideTheBars)
{
    const std::string shape = std::to_string(GetParam().Width) + "x" + std::to_string(GetParam().Height);
    Player player([&](const std::string& sight) {
        // The language is read at each sight, so the one callback serves both rounds: it marks the
        // picture's name and adds the check for English while Chinese is on.
        const bool chinese = Lang::CurrentLangCode() == "zh";
        SaveScreenshot("sample-" + shape + "-" + sight + (chinese ? "-chinese" : ""));
        ExpectControlsInView(sight);
        if (chinese)
            ExpectNoEnglish(sight, "Ada");
    });
    ASSERT_NO_FATAL_FAILURE(player.StartAndLogIn("InterpretedHotFix"));
    player.VisitEveryScreen();
    // Before the chat, whose lines stay in the language they were written in.
    const auto switchLanguage = [] {
        ClickPart(SceneObject::Find("/Shell/Home/Language")->GetComponent<Button>(), "");
        StepFrames();
    };
    switchLanguage();
    ASSERT_EQ(Lang::CurrentLangCode(), "zh");
    player.VisitEveryScreen();
    // Back to English, because Chat opens its screen by the English title.
    switchLanguage();
    player.Chat();
    EXPECT_THAT(TakeLog(LogType::Error), testing::IsEmpty());
}

/// The shapes of the other tests, and the tall phones whose bars grow when the login's taller limit no longer holds.
std::vector<ScreenShape> SampleShapes()
{
    std::vector<ScreenShape> shapes(std::begin(ScreenShapes), std::end(ScreenShapes));
    shapes.insert(shapes.end(), {{1080, 2400}, {1440, 3200}});
    return shapes;
}

INSTANTIATE_TEST_SUITE_P(Shapes, SampleScreens, testing::ValuesIn(SampleShapes()), NameOf);

/// The sample in a real window, which the test resizes as a foldable or a split screen would.
class SampleResized : ClientBindings, public EngineTest {
protected:
    void Resize(int width, int height)
    {
        // At 0, 0 the window's coordinates are the same as the display's, which RealClick depends
        // on. The exit status is 0 if the command succeeded.
        ASSERT_EQ(Xdotool(Format("windowmove 0 0 windowsize {0} {1}", width, height)), 0);
        // The new size arrives as a window event, so frames have to be presented and events polled
        // until the engine reports it.
        ASSERT_TRUE(StepWindowUntil([&] { return Screen::Width() == width && Screen::Height() == height; }));
        // The script notices in its next update.
        const int frame = Time::FrameCount() + 2;
        ASSERT_TRUE(StepWindowUntil([&] { return Time::FrameCount() >= frame; }));
    }

    /// Through the X server, where the player would.
    bool RealClick(const Ref<Component>& control, const Func<bool>& done)
    {
        const Vector2 point = ScreenPointOf(control);
        // The engine counts y from the bottom and the X server from the top: at a height of 1334,
        // y = 100 becomes 1234.
        const String click =
            Format("mousemove {0} {1} click 1", RoundToInt(point.x), RoundToInt(Screen::Height() - point.y));
        // A failed command returns at once; otherwise the result says whether the awaited effect
        // appeared.
        return Xdotool(click) == 0 && StepWindowUntil(done);
    }

    bool StepWindowUntil(const Func<bool>& done)
    {
        // The base class's waiting loop does not see the real window by itself, so each turn
        // presents a frame and takes in the events.
        return StepUntil([&] {
            _window.Present();
            _window.PollEvents();
            return done();
        });
    }

    static void Look(const std::string& sight)
    {
        // Created first because the picture is written by path, without the help of PixelTest. The
        // size in the name keeps the shapes apart.
        Directory::Create(BuildDir() + "/screenshots");
        Graphics::CaptureScreenshot(BuildDir() + "/screenshots/sample-resized-" + std::to_string(Screen::Width()) +
            "x" + std::to_string(Screen::Height()) + "-" + sight + ".png");
        ExpectControlsInView(sight);
    }

private:
    // Finds the window by the title given to it below, so the two must agree. The call blocks, and
    // its effect shows only when the window's events are polled afterwards.
    static int Xdotool(const String& actions)
    {
        return std::system(("xdotool search --sync --onlyvisible --name 'Zeph sample' " + actions).ToUtf8().c_str());
    }

    // The display is declared before the window because the window opens on it; it is also
    // destroyed after it.
    VirtualDisplay _display{2400, 2400};
    Window _window{{.Title = "Zeph sample", .Width = 750, .Height = 1334}};
};

TEST_F(SampleResized, FitsEveryShapeThatTheWindowTakesWhileItRuns)
{
    Player player([](const std::string& sight) { Look(sight); });
    ASSERT_NO_FATAL_FAILURE(player.StartAndLogIn("InterpretedHotFix"));
    // Compared with 750 by 1334, a ratio of about 0.56, the shapes that expect Horizontal are
    // wider, such as 1812 by 2176 at 0.83, and those that expect Vertical are taller, such as 1440
    // by 3200 at 0.45.
    const struct {
        int Width;
        int Height;
        AdaptResolution Resolution;
    } shapes[] = {{2340, 1080, AdaptResolution::Horizontal}, {1080, 2340, AdaptResolution::Vertical},
        {1812, 2176, AdaptResolution::Horizontal}, {750, 1334, AdaptResolution::Expected},
        {1440, 3200, AdaptResolution::Vertical}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(testing::Message() << shape.Width << " x " << shape.Height);
        ASSERT_NO_FATAL_FAILURE(Resize(shape.Width, shape.Height));
        EXPECT_EQ(ScreenAdapt::Resolution(), shape.Resolution);
        Look("home");
        // Drawn, and not under the bars: the title whole, the button in its own colour.
        const auto title = SceneObject::Find("/Shell/Home/Title")->GetComponent<Text>();
        for (const Rect& bar : BarsShown()) {
            EXPECT_FALSE(bar.Overlaps(Rect::FromMinMax(ScreenPointOf(title, {0, 0}), ScreenPointOf(title, {1, 1}))))
                << "the title lies under the bar at " << testing::PrintToString(bar);
        }
        const auto send = SceneObject::Find("/Shell/Home/Card/Send")->GetComponent<Image>();
        // A point 3 percent in from the left edge and halfway up, where the button's plain colour
        // shows instead of its caption.
        const Vector2 middle = ScreenPointOf(send, {0.03f, 0.5f});
        EXPECT_THAT(Color32(Graphics::CaptureScreen()->GetPixel(RoundToInt(middle.x), RoundToInt(middle.y))),
            IsColor(0xF2, 0xB2, 0x4C));

        const auto tile = SceneObject::Find("/Shell/Home/Menu")->GetComponentInChildren<Button>();
        // Fetched while the page is still inactive, so that its activation can be waited for after
        // the click and its deactivation after Back.
        const Ref<SceneObject> page =
            UguiExtension::Find(SceneObject::Find("/Shell")->GetTransform(), "Page")->GetSceneObject();
        EXPECT_TRUE(RealClick(tile, [&] { return page->ActiveInHierarchy(); })) << "the first tile took no click";
        Look("page");
        EXPECT_TRUE(RealClick(SceneObject::Find("/Shell/Page/Back")->GetComponent<Button>(), [&] {
            return !page->ActiveInHierarchy();
        })) << "Back took no click";
    }
    // The full tour takes place once, in the last and tallest of the shapes.
    player.VisitEveryScreen();
    EXPECT_THAT(TakeLog(LogType::Error), testing::IsEmpty());
}

/// The sample as a player with a name that does not fit, who then chooses Chinese.
class SampleTexts : ClientBindings, public testing::WithParamInterface<const char*>, public PixelTest {
protected:
    SampleTexts() : PixelTest(750, 1334) {}
};

TEST_P(SampleTexts, ANameThatDoesNotFitIsShortenedVisiblyAndChineseReachesEveryScreen)
{
    const String name = GetParam();
    // Captured by reference: the callback first removes the full name, and later the shortened one
    // that is assigned below, whose Latin letters would otherwise count as English.
    String player = name;
    Player game([&](const std::string& sight) {
        SaveScreenshot("sample-texts-" + std::to_string(name.Length()) + "-" + sight);
        if (Lang::CurrentLangCode() == "zh")
            ExpectNoEnglish(sight, player);
    });
    ASSERT_NO_FATAL_FAILURE(game.StartAndLogIn("InterpretedHotFix", GetParam()));

    // The language's button makes the screen anew.
    const auto status = [] { return SceneObject::Find("/Shell/Home/Card/Status")->GetComponent<Text>(); };
    const auto expectShortened = [&](const String& before) {
        const String shown = status()->GetText();
        // The first six characters of the name must survive and an ellipsis must end the text, so
        // a name that is cut off without a sign fails.
        EXPECT_TRUE(shown.StartsWith(before + name.Substring(0, 6)) && shown.EndsWith(u"…")) << shown;
        // The shortened text has to fit the width of its field as well.
        EXPECT_LE(status()->PreferredWidth(), status()->GetRectTransform()->Size().x);
    };
    expectShortened("Logged in as ");

    ClickPart(SceneObject::Find("/Shell/Home/Language")->GetComponent<Button>(), "");
    StepFrames();
    ASSERT_EQ(Lang::CurrentLangCode(), "zh");
    // This prefix has four characters, so the visible part of the name begins at index 4 of the
    // status.
    expectShortened(u"已登录：");
    // A shortened name is shown without its end.
    player = status()->GetText().Substring(4).TrimEnd(u"…");
    SaveScreenshot("sample-texts-" + std::to_string(name.Length()) + "-home-chinese");
    ExpectNoEnglish("home", player);
    game.VisitEveryScreen();
    EXPECT_THAT(TakeLog(LogType::Error), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Names, SampleTexts,
    testing::Values("Donaudampfschifffahrtsgesellschaftskapitän", "欧阳诸葛司马上官皇甫长孙慕容令狐东方西门南宫"),
    [](const auto& info) { return info.index == 0 ? "German" : "Chinese"; });

// Phones are full all the time.
class SampleOnFullStorage : ClientBindings, public PixelTest {
protected:
    SampleOnFullStorage() : PixelTest(375, 667) {}
};

TEST_F(SampleOnFullStorage, LogsInAndVisitsEveryScreen)
{
    // Mounted and filled before the game starts, so that its very first write already meets a full
    // disk. Where mounting is not possible the test is skipped.
    const SmallDisk disk(Writable.Path());
    SKIP_UNLESS_MOUNTED(disk);
    disk.Fill();
    Player player([&](const std::string& name) { SaveScreenshot("sample-full-storage-" + name); });
    ASSERT_NO_FATAL_FAILURE(player.StartAndLogIn("InterpretedHotFix"));
    player.VisitEveryScreen();
    EXPECT_THAT(TakeLog(LogType::Error), testing::IsEmpty());
    // Each message must appear exactly once: none would mean that the fallback went unreported,
    // and several that it is repeated at each attempt.
    const std::vector<String> warnings = TakeLog(LogType::Warning);
    for (const char* said : {"The preferences are kept in memory", "Shipped databases are read where they are"}) {
        EXPECT_EQ(std::ranges::count_if(warnings, [&](const String& warning) { return warning.StartsWith(said); }), 1)
            << said;
    }
}

class SampleEndurance : ClientBindings, public EngineTest {};

// Run by hand: sample_tests --gtest_also_run_disabled_tests --gtest_filter='*Endurance*'
TEST_F(SampleEndurance, DISABLED_AHundredThousandFramesLeaveNoErrorAndMemoryFlat)
{
    Screen::SetSize(750, 1334);
    Player player([](const std::string&) {});
    ASSERT_NO_FATAL_FAILURE(player.StartAndLogIn("InterpretedHotFix"));
    // Plays whole rounds, so it may overshoot the frame it is given. A failure ends the loop,
    // which might otherwise never reach its goal.
    const auto playUntil = [&](int frame) {
        while (Time::FrameCount() < frame && !HasFailure()) {
            player.SwitchLanguageAndBack();
            player.VisitEveryScreen();
            player.LoseTheConnectionAndComeBack();
        }
        std::cout << "Resident after " << Time::FrameCount() << " frames: " << ResidentKilobytes() << " kB\n";
        return ResidentKilobytes();
    };
    // The first half lets caches and pools fill. Growth is measured over the second half alone and
    // must stay below 2048 kB, two megabytes in 50,000 frames.
    const long warm = playUntil(50000);
    EXPECT_LT(playUntil(100000) - warm, 2048);
    EXPECT_THAT(TakeLog(LogType::Error), testing::IsEmpty());
}

} // namespace
} // namespace Zeph
