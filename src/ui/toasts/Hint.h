#pragma once

#include "engine/canvas/graphics/Text.h"
#include "engine/render/Camera.h"

namespace Zeph {

/// A toast: it waits out its delay, pops open, pauses, and rises while it fades. Its first child is the part that
/// moves. Main thread only.
class Hint final : public Engine::Component {
public:
    static constexpr int DefaultFontSize = 26;
    static constexpr float DefaultTime = 2;
    static constexpr float DefaultDistance = 300;

    /// It stays off the screen until `delay` seconds have passed.
    void Show(float delay = 0);

    /// In world space. Coming up returns the toast to its first place.
    Engine::Ref<Hint> SetPosition(Engine::Vector3 position);
    Engine::Ref<Hint> SetColor(Engine::Color color);
    Engine::Ref<Hint> SetFontSize(int size);
    Engine::Ref<Hint> SetDistance(float distance);
    Engine::Ref<Hint> SetTime(float time);

    /// Back to the defaults; the rise is scaled to the share of the screen's height that the camera shows.
    void Reset(const Engine::Ref<Engine::Camera>& uiCamera);

    /// Runs when the toast has finished.
    void SetDestroyCallback(const Action<Engine::Ref<Hint>>& callback) { _onFinish = callback; }
    void SetOnShowCallback(const Action<>& callback) { _onShow = callback; }

    Engine::Ref<Engine::Transform> Root() const { return _root; }

    Engine::Ref<Engine::Text> Text;
    /// Seconds of rise and fade.
    float Time = DefaultTime;
    float Distance = DefaultDistance;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Appear();

    Engine::Ref<Engine::Transform> _root;
    Engine::Vector3 _initPosition{0.0f};
    bool _toShow = false;
    float _delay = 0;
    Action<> _onShow;
    Action<Engine::Ref<Hint>> _onFinish;
};

} // namespace Zeph
