/*
 * Tests the local platform, whose login is a panel of its own and whose password belongs in the
 * system keyring. Without a keyring the password may live in memory for the run, or stay in the
 * preferences if it was there before, and one warning says so. The case with a real keyring needs
 * two processes, so one test starts this program twice in a private session and runs the two
 * disabled tests in it, one after the other. Searches through the files on disk check where the
 * password ended up.
 */
#include "base/File.h"
#include "base/Json.h"
#include "engine/host/Preferences.h"
#include "platform/PlatformTest.h"
#include "platform/local/LocalAccount.h"
#include "support/InjectedInput.h"
#include "support/PixelTest.h"
#include "ui/dialogs/AlertOk.h"

#include <filesystem>

namespace Zeph {
namespace {

using namespace Engine;
using namespace Testing;

class LocalTest : public PlatformTest<PixelTest> {
protected:
    LocalTest() : PlatformTest(750, 1334)
    {
        // Keeps the tests out of the user's own keyring.
        if (!std::getenv("ZEPH_TEST_KEYRING"))
            setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
        receiver->OnLoginCallback = Collect();
    }

    // DoLogin must have been called before, as it opens the panel that is looked up here.
    void LogInThroughThePanel()
    {
        StepFrames();
        const auto panel = SceneObject::Find("pfb_LocalAccount")->GetComponent<LocalAccount>();
        Click(panel->AccountField);
        Type("玩家");
        Click(panel->PasswordField);
        Type("hunter2");
        // Seven characters were typed, so seven stars must be shown and not the text itself.
        EXPECT_EQ(panel->PasswordField->TextComponent()->GetText(), "*******");
        SaveScreenshot("login");
        ClickPart(panel, "Box/Login");
        EXPECT_FALSE(panel->GetSceneObject()->ActiveSelf());
    }

    /// A keyring daemon that is ending may still remove its sockets and their folder during the walk. What vanishes
    /// held nothing at rest, so it is passed over.
    static void ExpectNoPasswordIn(const std::filesystem::path& directory)
    {
        // With an error code to fill in, a folder that has vanished gives an empty walk instead of
        // an exception.
        std::error_code vanished;
        for (const auto& entry : std::filesystem::directory_iterator(directory, vanished)) {
            // Links to folders aren't followed, as they could lead out of the directory or round
            // in a circle.
            if (entry.is_directory(vanished) && !entry.is_symlink(vanished)) {
                ExpectNoPasswordIn(entry.path());
            } else if (entry.is_regular_file(vanished)) {
                try {
                    EXPECT_FALSE(File::ReadAllText(entry.path().string()).Contains("hunter2")) << entry;
                } catch (const IoError&) {
                    // A failed read is accepted only if the file is gone; one that exists but
                    // can't be read fails the test.
                    EXPECT_FALSE(std::filesystem::exists(entry.path())) << entry;
                }
            }
        }
    }

    const String Answer =
        R"({"code":1,"login_id":"玩家","login_session":"hunter2","login_channel":"local","login_type":1})";
    const std::shared_ptr<IPlatform> platform = PlatformSdk::Switch(PlatformType::Local);
};

TEST_F(LocalTest, WithoutAKeyringThePasswordLastsForTheRun)
{
    platform->DoLogin();
    LogInThroughThePanel();
    EXPECT_EQ(platform->GetLoginType(), 1);
    // No panel is used this time: the second answer comes from what the first login left in
    // memory.
    platform->DoLogin();

    EXPECT_THAT(answers, testing::ElementsAre(Answer, Answer));
    EXPECT_EQ(TakeLog(LogType::Warning).size(), 1U);
    ExpectNoPasswordIn(Writable.Path());
}

TEST_F(LocalTest, WithoutAKeyringAnOldPasswordStaysInThePreferences)
{
    Preferences::SetString(LocalAccount::LoginPasswords, "hunter2");
    Preferences::Save();
    EXPECT_EQ(LocalAccount::SavedPassword(), "hunter2");
    // The second read must give the same password without a second warning.
    EXPECT_EQ(LocalAccount::SavedPassword(), "hunter2");
    EXPECT_EQ(TakeLog(LogType::Warning).size(), 1U);
    EXPECT_EQ(Preferences::GetString(LocalAccount::LoginPasswords), "hunter2");
    bool saved = false;
    // Shows as well that a password kept in the preferences can be found by reading the files,
    // which the opposite check relies on.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Writable.Path()))
        saved = saved || (entry.is_regular_file() && File::ReadAllText(entry.path().string()).Contains("hunter2"));
    EXPECT_TRUE(saved);
}

// The two halves of the test below, which runs each in a process of its own.

TEST_F(LocalTest, DISABLED_AnOldPasswordMovesToTheKeyring)
{
    // Puts the password where it has to be moved from. Afterwards it must be gone from the files,
    // without a warning.
    Preferences::SetString(LocalAccount::LoginPasswords, "hunter2");
    Preferences::Save();
    EXPECT_EQ(LocalAccount::SavedPassword(), "hunter2");
    EXPECT_THAT(TakeLog(LogType::Warning), testing::IsEmpty());
    ExpectNoPasswordIn(Writable.Path());
}

TEST_F(LocalTest, DISABLED_TheNextRunLogsInAtOnce)
{
    // Only the name is supplied here. The password has to come from the keyring that the run
    // before has filled.
    Preferences::SetString(LocalAccount::LoginName, "玩家");
    platform->DoLogin();
    EXPECT_THAT(answers, testing::ElementsAre(Answer));
}

TEST_F(LocalTest, ARealKeyringKeepsThePasswordFromRunToRun)
{
    const TempDir home;
    // The path of the running test program, in quotes for the shell. The disabled tests need the
    // extra flag besides the filter.
    const std::string run = "'" + std::filesystem::read_symlink("/proc/self/exe").string() +
        "' --gtest_also_run_disabled_tests --gtest_filter=";
    // The daemon starts in the background, so the script asks the bus for its name up to 200
    // times, 0.05 s apart, which is about 10 s. The second run starts only if the first succeeded,
    // and the trap ends the daemon in either case.
    const std::string script = home.Write("session",
        "printf unlock | gnome-keyring-daemon --foreground --unlock --components=secrets &\n"
        "trap \"kill $!\" EXIT\n"
        "for try in $(seq 200); do\n"
        "    dbus-send --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetNameOwner \\\n"
        "        string:org.freedesktop.secrets >/dev/null 2>&1 && break\n"
        "    sleep 0.05\n"
        "done\n" +
            run + "*.DISABLED_AnOldPassword* && " + run + "*.DISABLED_TheNextRun*\n");
    // Home and runtime folder both point into the temporary directory and XDG_DATA_HOME is
    // removed, so the daemon doesn't write to the user's own keyring.
    const std::string environment =
        "env -u DISPLAY -u XDG_DATA_HOME ZEPH_TEST_KEYRING=1 HOME=" + home.Path() + " XDG_RUNTIME_DIR=" + home.Path();

    EXPECT_EQ(std::system((environment + " dbus-run-session sh " + script).c_str()), 0);
    // The script lies in this directory too, so it must not contain the password itself.
    ExpectNoPasswordIn(home.Path());
}

TEST_F(LocalTest, APackageUpdateWaitsForItsDialogAndTheFixturesAreJson)
{
    bool confirmed = false;
    // The action must wait for the click on Ok, so the flag is checked once before it and once
    // after.
    platform->DoPackageUpdate({.data = {.ver = "2.0", .url = "http://x/"}}, [&] { confirmed = true; });
    const auto dialog = OpenDialogs<AlertOk>().at(0);
    EXPECT_EQ(dialog->AlertText->GetText(), "发现最新版本:2.0, 请前往下载最新版本的安装包(http://x/)");
    EXPECT_FALSE(confirmed);
    ClickPart(dialog, "Box/Ok");
    EXPECT_TRUE(confirmed);

    EXPECT_EQ(ParseJson(*platform->GetPriceInfo())["gift"]["price"].size(), 34U);
    EXPECT_EQ(ParseJson(*platform->GetLanguageMap())[2][0], "ko_kr");
    EXPECT_EQ(platform->GetDeviceIdfa()->Length(), 10);
}

} // namespace
} // namespace Zeph
