/*
 * Lets tests read back what was drawn. Pixel captures the screen at most once per frame number and
 * serves further reads from that copy, which makes CountPixels affordable over an area.
 */
#include "support/PixelTest.h"

#include "base/Directory.h"
#include "engine/host/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/render/Bindings.h"
#include "engine/render/Graphics.h"
#include "support/Paths.h"

namespace Zeph::Testing {

using namespace Engine;

PixelTest::PixelTest(int width, int height) : _window({.Width = width, .Height = height, .Headless = true})
{
    Registry::Global().Include(RegisterRenderBindings);
}

Color32 PixelTest::Pixel(int x, int y)
{
    // Stores the current frame number while comparing the old one; the initial -1 forces a capture
    // on first use. Anything drawn later within the same frame is not seen.
    if (std::exchange(_frameNumber, Time::FrameCount()) != Time::FrameCount())
        _frame = Graphics::CaptureScreen();
    return _frame->GetPixel(x, y);
}

int PixelTest::CountPixels(const PixelArea& area, const testing::Matcher<Color32>& matcher)
{
    int count = 0;
    for (int y = area.Y; y < area.Y + area.Height; ++y) {
        for (int x = area.X; x < area.X + area.Width; ++x)
            count += matcher.Matches(Pixel(x, y));
    }
    return count;
}

void PixelTest::SaveScreenshot(const std::string& name)
{
    Directory::Create(BuildDir() + "/screenshots");
    Graphics::CaptureScreenshot(BuildDir() + "/screenshots/" + name + ".png");
}

testing::Matcher<Color32> IsColor(int red, int green, int blue, int tolerance)
{
    // Bounds are compared as int, because they may leave the byte range: 0 with tolerance 2 gives
    // -2 to 2, where a byte would wrap to 254.
    const auto near = [&](const char* name, uint8_t Color32::*part, int value) {
        return testing::Field(name, part,
            testing::MatcherCast<uint8_t>(
                testing::Matcher<int>(testing::AllOf(testing::Ge(value - tolerance), testing::Le(value + tolerance)))));
    };
    return testing::AllOf(near("r", &Color32::r, red), near("g", &Color32::g, green), near("b", &Color32::b, blue));
}

} // namespace Zeph::Testing
