#pragma once

#include "engine/canvas/Canvas.h"

/// Moves the bars of the banner canvas over the screen's margins. Main thread only.
namespace Zeph::BannerAdapter {

/// Its children "Top", "Bottom", "left" and "right" are the bars. Start-up sets it.
inline Engine::Ref<Engine::Canvas> BannerCanvas;

/// Also sets `ScreenAdapt::InLogin`.
void SetBannerAdapter(bool inLogin);

} // namespace Zeph::BannerAdapter
