/*
 * Builds a three-level tree: the view, a content object that sizes itself to its layout group, and
 * one cell whose preferred size the group reads.
 */
#pragma once

#include "engine/canvas/layout/ContentSizeFitter.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "support/CanvasStage.h"

namespace Zeph::Testing {

/// A recycled-cell view of 800 by 800 with square cells, whose content `Group` arranges from the corner `pivot`.
template <class View, class Group>
Engine::Ref<View> AddCellList(
    const Engine::Ref<Engine::Component>& parent, float cellSize, Engine::Vector2 pivot = {0, 1})
{
    using namespace Engine;
    const Ref<View> view = Add<Image, View>(parent, {0, 0, 800, 800});
    const auto fitter = Add<Group, ContentSizeFitter>(view, {});
    fitter->SetHorizontalFit(FitMode::PreferredSize);
    fitter->SetVerticalFit(FitMode::PreferredSize);
    view->Content = fitter->GetRectTransform();
    // Both anchors and the pivot share one point, so the content stays pinned there while the
    // fitter resizes it. With (0, 1) it hangs from the top-left corner and grows right and down.
    view->Content->SetAnchorMin(pivot);
    view->Content->SetAnchorMax(pivot);
    view->Content->SetPivot(pivot);
    const auto cell = Add<Image, LayoutElement>(view->Content, {});
    cell->SetPreferredWidth(cellSize);
    cell->SetPreferredHeight(cellSize);
    return view;
}

} // namespace Zeph::Testing
