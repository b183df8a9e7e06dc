#pragma once

#include "engine/host/Window.h"
#include "engine/render/texture/Texture2D.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Zeph::Testing {

/// An engine test that really draws, in a headless GL context. Step a frame before looking at pixels.
class PixelTest : public EngineTest {
protected:
    explicit PixelTest(int width = 200, int height = 200);

    /// From the bottom-left corner of the last frame.
    Engine::Color32 Pixel(int x, int y);

    /// How many pixels of an area of the last frame match.
    int CountPixels(const Engine::PixelArea& area, const testing::Matcher<Engine::Color32>& matcher);

    /// Writes the last frame to screenshots/`name`.png in the build tree, to be looked at.
    void SaveScreenshot(const std::string& name);

private:
    Engine::Window _window;
    Engine::Ref<Engine::Texture2D> _frame;
    int _frameNumber = -1;
};

/// Matches a colour whose red, green and blue each lie within `tolerance` of those given.
testing::Matcher<Engine::Color32> IsColor(int red, int green, int blue, int tolerance = 2);

} // namespace Zeph::Testing
