/*
 * Moves a component between asleep, live and destroyed. Synchronize compares _isLive with the
 * flags and the scene object's state and calls the handlers that are due. TearDown marks the
 * component as dying first, so that Synchronize can only switch it off, and SayFarewell then ends
 * it.
 */
#include "engine/object/Component.h"

#include "engine/host/Log.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/RectTransform.h"

namespace Zeph::Engine {

const String& Component::Name() const
{
    return _owner ? _owner->Name() : Object::Name();
}

void Component::SetName(String name)
{
    _owner->SetName(std::move(name));
}

Ref<Transform> Component::GetTransform() const
{
    return _owner->GetTransform();
}

Ref<RectTransform> Component::GetRectTransform() const
{
    return _owner->GetRectTransform();
}

void Component::SetEnabled(bool isEnabled)
{
    _isEnabled = isEnabled;
    // Before Awake only the flag is kept; Synchronize reads it later.
    if (_isAwake)
        Synchronize();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!IsDying() && _owner && _owner->ActiveInHierarchy())
        return RoutineHandle::Start(std::move(routine), _routines);
    Log::Error("A routine cannot start on the inactive object '" + Name() + "'.");
    return {};
}

void Component::StopAllRoutines()
{
    for (const RoutineHandle& routine : std::exchange(_routines, {}))
        routine.Stop();
}

void Component::Update()
{
    Lifecycle::Leave(*this, Lifecycle::UpdatePass);
}

void Component::LateUpdate()
{
    Lifecycle::Leave(*this, Lifecycle::LateUpdatePass);
}

void Component::Synchronize()
{
    // Asked anew after Awake, which may destroy or deactivate the object.
    const auto isActive = [this] { return !IsDying() && _owner && _owner->ActiveInHierarchy(); };
    if (!_isAwake && isActive()) {
        _isAwake = true;
        Log::Guard([this] { Awake(); });
    }
    if (!isActive())
        StopAllRoutines();

    if (_isLive == (_isAwake && _isEnabled && isActive()))
        return;
    // Flipped before the handler runs, so that a nested call sees the new state.
    _isLive = !_isLive;
    Lifecycle::Track(*this);
    Log::Guard([this] { _isLive ? OnEnable() : OnDisable(); });
}

void Component::TearDown()
{
    if (_owner && _owner->GetTransform().Get() == this)
        return Log::Error("The transform of '" + Name() + "' ends only with its scene object.");
    _isDying = true;
    Synchronize();
    SayFarewell();
}

void Component::SayFarewell()
{
    if (std::exchange(_isAwake, false))
        Log::Guard([this] { OnDestroy(); });
    // OnDestroy may have led to the end already; a second Expire would queue the destructor twice.
    if (IsDestroyed())
        return;
    if (_owner)
        _owner->Detach(this);
    Expire();
}

} // namespace Zeph::Engine
