#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/object/Component.h"

namespace Zeph::Engine {

/// `Default` leaves it to the clip.
enum class WrapMode { Default, Once, Loop };

/// Plays one clip on its object, in scaled time.
class Animation final : public Component {
public:
    /// Starts the clip unless it is playing. False when there is no clip.
    bool Play();
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }

    Ref<AnimationClip> Clip;
    WrapMode Wrap = WrapMode::Default;
    /// Whether every enabling starts the clip.
    bool PlayAutomatically = true;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

private:
    bool _playing = false;
    float _time = 0;
};

} // namespace Zeph::Engine
