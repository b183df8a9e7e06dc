#pragma once

#include "engine/canvas/scrolling/ScrollRect.h"

namespace Zeph {

/// Pages a horizontal scroll view by at most one page a drag. It sits on the object that is dragged.
class ScrollPageTool final : public Engine::Component,
                             public Engine::IBeginDragHandler,
                             public Engine::IEndDragHandler {
public:
    /// `curPage` counts from 1; `cb` is told the page's index, from 0, when a snap that changed the page has ended.
    /// A drag turns the page when it covers `dragNum` tenths of one. The content is the first child's first child.
    void InitTool(const Engine::Ref<Engine::ScrollRect>& scroll, int pageCount, int curPage, float pageSize,
        const Action<int>& cb = nullptr, int dragNum = 3, bool isShowAnim = false, float smoothTime = 0.2f);

    void OnBeginDrag(Engine::PointerEventData&) override { _scrollNeedMove = false; }
    void OnEndDrag(Engine::PointerEventData& data) override;

protected:
    void Update() override;

private:
    void ChangePage(int pageIndex, bool isShowAnim = true);

    Engine::Ref<Engine::ScrollRect> _scroll;
    int _pageCount = 1;
    int _curPageIndex = 0;
    /// A page with the spacing.
    float _pageAreaSize = 0;
    int _dragNum = 0;
    float _scrollSmoothTime = 0;
    bool _scrollNeedMove = false;
    float _scrollTargetValue = 0;
    float _scrollCurVelocity = 0;
    bool _isChangePageSuccess = false;
    Action<int> _changePageCallBack;
};

} // namespace Zeph
