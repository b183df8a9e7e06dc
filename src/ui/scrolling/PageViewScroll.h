#pragma once

#include "engine/canvas/scrolling/ScrollRect.h"

namespace Zeph {

/// Snaps the horizontal scroll view on its object to the nearest page when a drag ends.
class PageViewScroll final : public Engine::Component,
                             public Engine::IBeginDragHandler,
                             public Engine::IDragHandler,
                             public Engine::IEndDragHandler {
public:
    /// Works the pages out from the content, whose n children make n - 1 of them and at least two. Call it before the
    /// first drag. Throws when the content has no child or no horizontal layout group.
    void RefreshPosList();

    /// Makes a page the current one and returns its normalized position, which the caller applies. An index that names
    /// no page gives 0 and changes nothing.
    float ScrollTo(int index);

    /// -1 until a page has been set.
    int GetPageIndex() const { return _currentPageIndex; }

    void SetOnPageChanged(const Action<int>& onPageChanged) { OnPageChanged = onPageChanged; }
    void SetOnBeginDrag(const Action<>& onBeginDrag) { OnBeginDragHandler = onBeginDrag; }
    void SetOnDrag(const Action<>& onDrag) { OnDragHandler = onDrag; }

    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;

    /// Told every page that is set, also one that was the current one.
    Action<int> OnPageChanged;
    Action<> OnBeginDragHandler;
    Action<> OnDragHandler;
    /// A snap takes 1 / `smooting` seconds. Templates depend on the spelling.
    float smooting = 4;
    /// Has no effect; templates set it.
    float sensitivity = 0;

protected:
    void Update() override;

private:
    void SetPageIndex(int index);

    Engine::Ref<Engine::ScrollRect> _rect;
    std::vector<float> _posList;
    int _currentPageIndex = -1;
    float _target = 0;
    float _snapTime = 0;
    bool _isSnapping = false;
};

} // namespace Zeph
