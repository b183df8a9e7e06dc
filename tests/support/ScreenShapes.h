#pragma once

#include "engine/canvas/CanvasScaler.h"
#include "support/CanvasStage.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace Zeph::Testing {

/// A phone's screen in pixels.
struct ScreenShape {
    int Width;
    int Height;
};

/// The design size and the tall phones that texts must look the same on.
inline constexpr ScreenShape PhoneShapes[] = {{750, 1334}, {1080, 1920}, {1080, 2340}, {1125, 2436}};

/// The phones, a tablet and a landscape screen: the last two are wider than the design and show bars at the sides.
inline constexpr ScreenShape ScreenShapes[] = {
    {750, 1334}, {1080, 1920}, {1080, 2340}, {1125, 2436}, {1536, 2048}, {1920, 1080}};

inline void PrintTo(const ScreenShape& shape, std::ostream* stream)
{
    *stream << shape.Width << " x " << shape.Height;
}

inline std::string NameOf(const testing::TestParamInfo<ScreenShape>& shape)
{
    return std::to_string(shape.param.Width) + "x" + std::to_string(shape.param.Height);
}

/// A stage measured in units of the 750 x 1334 design, scaled to the screen as the game's canvases are: it keeps the
/// design's width on a screen that is taller, and its height on one that is wider.
inline Engine::Ref<Engine::Canvas> CreateScaledStage(ScreenShape shape)
{
    using Engine::CanvasScaler;
    const Engine::Ref<Engine::Canvas> stage = CreateStage();
    const Engine::Ref<CanvasScaler> scaler = Attach<CanvasScaler>(stage);
    scaler->UiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->ReferenceResolution = {750, 1334};
    scaler->MatchWidthOrHeight = shape.Width * 1334 > shape.Height * 750 ? 1.0f : 0.0f;
    stage->Fit();
    return stage;
}

} // namespace Zeph::Testing
