#pragma once

#include "engine/object/Component.h"

namespace Zeph {

/// Keeps the `ZPText` on its object from breaking lines at spaces, by turning them into no-break spaces.
/// Main thread only.
class NonBreakingSpaceTextComponent final : public Engine::Component {
public:
    static inline const String no_breaking_space = u"\u00A0";

protected:
    void Awake() override;
};

} // namespace Zeph
