#pragma once

#include "engine/object/Component.h"

namespace Zeph {

/// The one full-screen layer that swallows touches. Its object is active while anybody asks for that. Main thread only.
class TouchBlockLayer final : public Engine::Component {
public:
    /// Null until the template "pfb_TouchBlockLayer" has been instantiated.
    static Engine::Ref<TouchBlockLayer> Instance();

    /// Calls nest. One release too many throws, and leaves the count at 0.
    void SetBlock(bool enable);

    /// Releases it, whatever the count.
    void Clear();

protected:
    void Awake() override;

private:
    int _blockCount = 0;
};

} // namespace Zeph
