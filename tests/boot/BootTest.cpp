/*
 * Starts the game's real start scene inside a test and drives it as a player would. The
 * constructor prepares the process-wide state, such as bindings, platform, screen size and server
 * address, before Launch packs the content and loads the scene. From then on the scene moves only
 * as frames are stepped, which the Await methods do until a log line or a dialog turns up. Press
 * clicks what AwaitDialog has found, and WriteData and ReadData act on the client's files between
 * steps.
 */
#include "BootTest.h"

#include "base/File.h"
#include "base/Settings.h"
#include "bindings/AllBindings.h"
#include "boot/Main.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/assets/SceneAsset.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/host/Screen.h"
#include "engine/object/Scene.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/SavedValues.h"
#include "platform/PlatformSdk.h"
#include "support/boot/Process.h"
#include "support/ui/UiTest.h"
#include "ui/dialogs/AlertBox.h"

namespace Zeph::Testing {

using namespace Engine;

BootTest::BootTest()
{
    Registry::Global().Include(RegisterAllBindings);
    PlatformSdk::SetPlatformType(PlatformType::Local);
    Screen::SetSize(750, 1334);
    // The server member is built before this body runs, so its address is already known here.
    Settings::Override({{"servers", {{"development", server.Url()}}}});
    content.Add("__Scripts.dll", std::string(AsText(File::ReadAllBytes(GameAssembly("Shipped")))));
}

void BootTest::Launch(const Json& fields)
{
    content.PackWithProjectContent();
    const Ref<SceneObject> scene = BuiltInAssets::Load<SceneAsset>("Start")->Objects();
    // The fields are set on the scene's objects before the scene is loaded, so the entry component
    // starts with them.
    ReadSavedFields(*scene->GetComponentInChildren<Main>(true), fields, nullptr);
    // Tests launch more than once, so the "/Main" of the run before has to go before the new scene
    // comes in.
    DestroyImmediate(SceneObject::Find("/Main"));
    Scene::Load(scene);
}

std::vector<String> BootTest::TakeGameLog()
{
    std::vector<String> lines;
    // Taking the log removes it, so lines without the "game: " prefix are dropped here and cannot
    // be fetched later.
    for (const String& line : TakeLog(LogType::Log)) {
        if (line.StartsWith("game: "))
            lines.push_back(line.Substring(6));
    }
    return lines;
}

std::vector<String> BootTest::AwaitGame()
{
    std::vector<String> lines;
    // The condition itself takes the log and stores it, so the lines that end the wait are the
    // ones returned.
    EXPECT_TRUE(StepUntil([&] { return !(lines = TakeGameLog()).empty(); }));
    return lines;
}

std::string BootTest::AwaitDialog()
{
    // Gives a marker text instead of failing here, so the caller's own comparison shows what was
    // missing.
    if (!StepUntil([] { return !OpenDialogs<AlertBox>().empty(); }))
        return "(no dialog)";
    EXPECT_EQ(OpenDialogs<AlertBox>().size(), 1u);
    const Ref<AlertBox> dialog = OpenDialogs<AlertBox>().back();
    String text = dialog->AlertText->GetText();
    for (const Ref<Button>& button : dialog->GetSceneObject()->GetComponentsInChildren<Button>())
        text += " [" + button->GetSceneObject()->GetComponentInChildren<Text>()->GetText() + "]";
    return text.ToUtf8();
}

void BootTest::Press(const std::string& button)
{
    // Clicks the first open dialog, while AwaitDialog reads the last. They agree as long as only
    // one is open. The name is that of the button's object, not its caption.
    ClickPart(OpenDialogs<AlertBox>().at(0), "Box/" + button);
}

std::string BootTest::WriteData(const std::string& name, const std::string& text) const
{
    // Tests read these files back with ReadData, so "data" has to be the writable directory that
    // the content reports.
    return content.Folder().Write("data/" + name, text);
}

std::string BootTest::ReadData(const std::string& name) const
{
    const std::string path = content.WritableDir() + "/" + name;
    return File::Exists(path) ? File::ReadAllText(path).ToUtf8() : "(none)";
}

} // namespace Zeph::Testing
