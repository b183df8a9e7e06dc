#pragma once

#include "engine/object/Component.h"

namespace Zeph {

/// Plays a sound when the button on its scene object is clicked. Main thread only.
class SoundTrigger : public Engine::Component {
public:
    /// On the channel for interface sounds; does nothing while there is no audio manager.
    void Play() const;

    /// The clip's key.
    String SoundType = "9";
    float Volume = 1;
    float Pitch = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Action<> _listener;
};

} // namespace Zeph
