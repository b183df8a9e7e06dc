#pragma once

#include "engine/canvas/scrolling/ScrollRect.h"

namespace Zeph {

/// A scroll view that stands still under several fingers, and goes on without a jump when one is left.
class ScrollRectTool : public Engine::ScrollRect {
public:
    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;

private:
    int _touchNum = 0;
};

} // namespace Zeph
