#pragma once

#include "engine/object/Component.h"

namespace Zeph::Engine {

/// Sound is heard while at least one of these is enabled. Main thread only.
class AudioListener : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Zeph::Engine
