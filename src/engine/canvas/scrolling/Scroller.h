#pragma once

#include "engine/canvas/controls/Scrollbar.h"
#include "engine/canvas/layout/LayoutBehaviour.h"
#include "engine/canvas/layout/LayoutInterfaces.h"

namespace Zeph::Engine {

/// What happens at the content's edges.
enum class MovementType { Unrestricted, Elastic, Clamped };

enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };

/// The movement of a content rectangle behind a view: dragging, the wheel, inertia, elastic edges and scrollbars.
/// A derived class says what a normalized position means. Bounds are in the view's local space.
class Scroller : public LayoutBehaviour,
                 public IPotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler,
                 public ILayoutGroup {
public:
    /// Without content it does nothing.
    bool IsActive() const override { return LayoutBehaviour::IsActive() && Content; }

    /// The visible area; the scroller's own rectangle when none is set.
    Ref<RectTransform> Viewport() const { return _viewport; }
    void SetViewport(const Ref<RectTransform>& viewport) { Set(_viewport, viewport); }

    Ref<Scrollbar> HorizontalScrollbar() const { return _bars[0].Control; }
    void SetHorizontalScrollbar(const Ref<Scrollbar>& bar) { SetScrollbar(0, bar); }
    Ref<Scrollbar> VerticalScrollbar() const { return _bars[1].Control; }
    void SetVerticalScrollbar(const Ref<Scrollbar>& bar) { SetScrollbar(1, bar); }

    /// The viewport makes room for a scrollbar only when both are the scroller's own children.
    ScrollbarVisibility HorizontalScrollbarVisibility() const { return _bars[0].Visibility; }
    void SetHorizontalScrollbarVisibility(ScrollbarVisibility visibility) { Set(_bars[0].Visibility, visibility); }
    ScrollbarVisibility VerticalScrollbarVisibility() const { return _bars[1].Visibility; }
    void SetVerticalScrollbarVisibility(ScrollbarVisibility visibility) { Set(_bars[1].Visibility, visibility); }

    /// The gap between the viewport and a scrollbar that it makes room for.
    float HorizontalScrollbarSpacing() const { return _bars[0].Spacing; }
    void SetHorizontalScrollbarSpacing(float spacing) { Set(_bars[0].Spacing, spacing); }
    float VerticalScrollbarSpacing() const { return _bars[1].Spacing; }
    void SetVerticalScrollbarSpacing(float spacing) { Set(_bars[1].Spacing, spacing); }

    /// From 0 to 1, and beyond while the content is pulled past an edge.
    Vector2 NormalizedPosition() { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() { return NormalizedAlong(0); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedAlong(0, position); }
    float VerticalNormalizedPosition() { return NormalizedAlong(1); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedAlong(1, position); }

    virtual void StopMovement() { Velocity = Vector2(0.0f); }

    /// Moves the content along the axes that scroll.
    virtual void SetContentAnchoredPosition(Vector2 position);

    void OnPotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    /// A drag whose beginning it did not see, such as one handed over by another view, begins here.
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;
    void Arrange(int axis) override;

    Ref<RectTransform> Content;
    bool Horizontal = true;
    bool Vertical = true;
    MovementType Movement = MovementType::Elastic;
    /// The smoothing time of the return from beyond an edge, in seconds.
    float Elasticity = 0.1f;
    bool Inertia = true;
    /// The share of the velocity that is left after coasting for a second.
    float DecelerationRate = 0.135f;
    /// Units to one step of the wheel.
    float ScrollSensitivity = 1;
    /// Units a second.
    Vector2 Velocity{0.0f};
    /// Raised with the normalized position in each frame in which the content or the view has changed.
    Event<Vector2> OnValueChanged;

protected:
    /// Both work from the bounds as they are.
    virtual float ReadNormalized(int axis) const = 0;
    /// How far the content must move for a normalized position.
    virtual float DistanceTo(int axis, float normalized) const = 0;

    /// The share of everything scrollable that the content holds; negative when that is not known.
    virtual float ContentShare() const { return 1; }

    /// The factor of the pull beyond an elastic edge.
    virtual float RubberFactor() const { return 1; }

    /// Called after the content has been moved, to let it change. Returns whether it did.
    virtual bool ContentMoved(const Rect& /*view*/, const Rect& /*content*/) { return false; }

    /// Moves the content without that counting as scrolling, for when what it holds has moved the other way.
    void ShiftContent(Vector2 offset);

    Ref<RectTransform> View() const { return _viewport ? _viewport : GetRectTransform(); }
    const Rect& ViewBounds() const { return _viewBounds; }
    /// Padded around the content's pivot to at least the view's size.
    const Rect& ContentBounds() const { return _contentBounds; }
    bool IsMoving() const { return _dragging || Velocity != Vector2(0.0f); }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bar {
        Ref<Scrollbar> Control;
        ScrollbarVisibility Visibility = ScrollbarVisibility::Permanent;
        float Spacing = 0;
        /// Set while it listens to the control.
        Action<float> Listener;
        /// Hearing its own value back, limited to the track, would pull overstretched content in.
        bool IsBeingSet = false;
    };

    bool Scrolls(int axis) const { return axis == 0 ? Horizontal : Vertical; }
    float NormalizedAlong(int axis);
    void SetNormalizedAlong(int axis, float position);
    void EnsureLayout();
    void UpdateBounds();
    void FinishMove();
    /// The correction that would bring the content, moved by `delta`, back over the view.
    Vector2 EdgeOffset(Vector2 delta) const;
    void StartDrag(const PointerEventData& data);
    void Coast(Vector2 offset, float deltaTime);
    void RememberState();

    void SetScrollbar(int axis, const Ref<Scrollbar>& control);
    void ListenToScrollbar(int axis, bool listen);
    void UpdateScrollbars(Vector2 offset);
    void ShowNeededScrollbars();
    bool NeedsScrolling(int axis) const;
    bool TakesRoom(int axis) const;
    /// The thickness of the scrollbar of an axis, with its spacing.
    float RoomFor(int axis) const;
    void ArrangeViewport();
    void ArrangeScrollbars();

    Ref<RectTransform> _viewport;
    Bar _bars[2];
    Rect _viewBounds;
    Rect _contentBounds;
    bool _dragging = false;
    Vector2 _pointerStart{0.0f};
    Vector2 _contentStart{0.0f};
    /// As of the last report of a change.
    Vector2 _previousPosition{0.0f};
    Rect _previousViewBounds;
    Rect _previousContentBounds;
    bool _hasLayout = false;
};

} // namespace Zeph::Engine
