/*
 * Runs the handlers from two arrays, one for each pass, and a list of components that wait for
 * Start. Track puts a live component on the list first and, once RunStart has marked it as
 * started, into both arrays. Its _places hold its indices, so that Leave needs no search.
 */
#include "engine/object/Lifecycle.h"

#include "engine/host/Log.h"
#include "engine/object/Scene.h"

namespace Zeph::Engine {
namespace {

/// The components of one pass in the order they joined. One that leaves leaves a gap until the pass is over.
struct Roll {
    std::vector<Component*> Components;
    bool HasGaps = false;
};

Roll* const rolls = new Roll[2];
auto& unstarted = *new std::vector<Ref<Component>>();

} // namespace

void Lifecycle::Track(Component& component)
{
    // Enabling, disabling and enabling again lists a component twice; RunStart passes over the
    // second entry.
    if (component._isLive && !component._hasStarted)
        return unstarted.push_back(&component);
    for (const Pass pass : {UpdatePass, LateUpdatePass}) {
        Leave(component, pass);
        if (!component._isLive)
            continue;
        component._places[pass] = static_cast<int>(rolls[pass].Components.size());
        rolls[pass].Components.push_back(&component);
    }
}

void Lifecycle::Leave(Component& component, Pass pass)
{
    if (const int place = std::exchange(component._places[pass], -1); place >= 0) {
        // Erasing here would shift the places of the others, perhaps in the middle of a pass.
        rolls[pass].Components[static_cast<size_t>(place)] = nullptr;
        rolls[pass].HasGaps = true;
    }
}

void Lifecycle::RunStart()
{
    // By index, so that what a Start creates is started in the same pass.
    for (size_t i = 0; i < unstarted.size(); ++i) { // NOLINT(modernize-loop-convert)
        Component* component = unstarted[i].Get();
        // The mark is set only when the other tests have passed, so a component disabled before
        // its Start still gets it later.
        if (!component || !component->_isLive || std::exchange(component->_hasStarted, true))
            continue;
        Track(*component);
        Log::Guard([&] { component->Start(); });
    }
    unstarted.clear();
}

template <void (Component::*Handler)()>
void Lifecycle::Run(Pass pass)
{
    Roll& roll = rolls[pass];
    // The count is fixed beforehand: what joins during the pass waits for the next one.
    for (size_t i = 0, count = roll.Components.size(); i < count; ++i) {
        if (Component* component = roll.Components[i])
            Log::Guard([&] { (component->*Handler)(); });
    }
    if (!std::exchange(roll.HasGaps, false))
        return;
    // With A, a gap and C, the place of C goes from 2 to 1.
    std::erase(roll.Components, nullptr);
    int place = 0;
    for (Component* component : roll.Components)
        component->_places[pass] = place++;
}

void Lifecycle::RunUpdate()
{
    Run<&Component::Update>(UpdatePass);
}

void Lifecycle::RunLateUpdate()
{
    Run<&Component::LateUpdate>(LateUpdatePass);
}

template <class Tell>
void Lifecycle::TellAll(Tell tell)
{
    for (const Ref<SceneObject>& root : Scene::Roots()) {
        if (!root || !root->ActiveSelf())
            continue;
        for (const Ref<Component>& component : root->GetComponentsInChildren<Component>()) {
            // A disabled component is told too, if it is awake. An earlier handler may have
            // destroyed this one, hence the null test.
            if (component && component->_isAwake)
                Log::Guard([&] { tell(*component); });
        }
    }
}

void Lifecycle::TellFocus(bool hasFocus)
{
    TellAll([&](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Lifecycle::TellPause(bool isPaused)
{
    TellAll([&](Component& component) { component.OnApplicationPause(isPaused); });
}

void Lifecycle::TellQuit()
{
    TellAll([](Component& component) { component.OnApplicationQuit(); });
}

} // namespace Zeph::Engine
