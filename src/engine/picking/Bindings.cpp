/*
 * Registers the collider types and adds pointer picking to the frame's input phase. The input
 * bindings are included first, and Collider is registered before the two shapes that name it as
 * their base.
 */
#include "engine/picking/Bindings.h"

#include "engine/host/Frame.h"
#include "engine/input/Bindings.h"
#include "engine/picking/BoxCollider.h"
#include "engine/picking/PointerPicking.h"
#include "engine/picking/SphereCollider.h"
#include "engine/reflect/Registry.h"

namespace Zeph::Engine {

void RegisterPickingBindings(Registry& registry)
{
    registry.Include(RegisterInputBindings);

    registry.Component<Collider>("Zeph.Engine.Collider").SavedAndBound("Center", &Collider::Center);
    registry.Component<BoxCollider, Collider>("Zeph.Engine.BoxCollider").SavedAndBound("Size", &BoxCollider::Size);
    registry.Component<SphereCollider, Collider>("Zeph.Engine.SphereCollider")
        .SavedAndBound("Radius", &SphereCollider::Radius);

    // Registration thus has an effect beyond the registry passed in.
    Frame::Add(FramePhase::Input, UpdatePointerPicking);
}

} // namespace Zeph::Engine
