#pragma once

#include "engine/input/events/PointerTracker.h"
#include "engine/object/Component.h"

#include <map>

namespace Zeph::Engine {

/// Turns each frame's input into events, before the components' updates, and keeps the selection. A scene needs one
/// for its interface to answer. Main thread only.
class EventSystem final : public Component {
public:
    /// Of the enabled event systems the one that was enabled first, or none. Only it sends events.
    static Ref<EventSystem> Current();

    /// The object that gets the keyboard's events, or none.
    Ref<SceneObject> Selected() const { return _selected ? _selected : nullptr; }
    void SetSelected(const Ref<SceneObject>& object);

    /// Replaces `results` by everything under the data's position, the top-most first.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;

    /// Whether the mouse or a finger is over an object that raycasters report, as of this frame's events.
    bool IsPointerOverObject() const { return _pointerOverObject; }

    /// How far a pressed pointer must move before a drag begins, in pixels.
    float DragThreshold = 10;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void RunFrame();
    void SendKeyboardEvents();
    void SendPointerEvents();
    RaycastResult TopHit(Vector2 position);

    Ref<SceneObject> _selected;
    /// By pointer id.
    std::map<int, PointerTracker> _trackers;
    std::vector<RaycastResult> _hits;
    bool _pointerOverObject = false;
    bool _missedInput = false;
};

} // namespace Zeph::Engine
