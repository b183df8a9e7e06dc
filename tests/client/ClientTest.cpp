/*
 * Runs the built client as a separate process without display variables and checks its exit
 * status, its stderr and the screenshot it writes. Each call to Run replaces log, so a test has to
 * look at log before it runs the client again.
 */
#include "base/File.h"
#include "engine/render/texture/Texture2D.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

namespace Zeph::Engine {
namespace {

using testing::HasSubstr;

class ClientTest : public testing::Test {
protected:
    /// Runs the client where there is no display, and says whether it succeeded.
    bool Run(const std::string& options)
    {
        // Only stderr goes to the log file, so a message on stdout would not be found by the
        // tests.
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY '" + Testing::BuildDir() +
            "/bin/zeph-client' --data '" + folder / "data" + "' " + options + " 2>'" + folder / "log" + "'";
        const int status = std::system(command.c_str());
        log = File::ReadAllText(folder / "log").ToUtf8();
        return status == 0;
    }

    Testing::TempDir folder;
    std::string log;
};

TEST_F(ClientTest, WithoutADisplayItSavesAScreenshotAndSaysWhere)
{
    ASSERT_TRUE(Run("--frames 2 --fixed-step 0.01 --size 90x160 --screenshot '" + folder / "shot.png" + "'")) << log;
    EXPECT_THAT(log, HasSubstr(folder / "shot.png"));
    // The 1x1 size gives way to that of the loaded image, so 90x160 can only come from the
    // screenshot.
    const auto shot = New<Texture2D>(1, 1);
    shot->LoadImage(File::ReadAllBytes(folder / "shot.png"));
    EXPECT_EQ(std::pair(shot->Width(), shot->Height()), std::pair(90, 160));
}

TEST_F(ClientTest, BadOptionsFailAndAreNamed)
{
    EXPECT_FALSE(Run("--size 90x0"));
    EXPECT_THAT(log, HasSubstr("--size"));
    EXPECT_FALSE(Run("--settings '" + folder.Write("broken.json", "{") + "'"));
    EXPECT_THAT(log, HasSubstr("broken.json"));
}

} // namespace

} // namespace Zeph::Engine
