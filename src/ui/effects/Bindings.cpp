/*
 * Registers the mesh effects and the no-break-space component, with the fields that templates
 * store and the members that script code uses. Each effect names its engine base class, from which
 * it takes whatever is not listed here.
 */
#include "ui/effects/Bindings.h"

#include "engine/canvas/Bindings.h"
#include "engine/reflect/Registry.h"
#include "ui/effects/CurvedText.h"
#include "ui/effects/EffectTextGradient.h"
#include "ui/effects/Gradient.h"
#include "ui/effects/NonBreakingSpaceTextComponent.h"
#include "ui/effects/ShaderOutLine.h"
#include "ui/effects/UIMirror.h"

namespace Zeph {

using namespace Engine;

void RegisterMeshEffectBindings(Registry& registry)
{
    // Goes first, since the effects below build on the canvas types `MeshEffect` and `Shadow`.
    registry.Include(RegisterCanvasBindings);

    registry.Component<EffectTextGradient, MeshEffect>("EffectTextGradient")
        .SavedAndBound("colorTop", &EffectTextGradient::colorTop)
        .SavedAndBound("colorBottom", &EffectTextGradient::colorBottom);
    registry.Component<Gradient, MeshEffect>("Gradient")
        .SavedAndBound("TopColor", &Gradient::TopColor)
        .SavedAndBound("BottomColor", &Gradient::BottomColor);
    // The type is saved as `_mirrorType` though the member is called `Type`, so the string must
    // survive a renaming.
    registry.Component<UIMirror, MeshEffect>("UIMirror")
        .Saved("_mirrorType", &UIMirror::Type)
        .Property("RectTransform", [](const UIMirror& self) { return self.GetRectTransform(); })
        .Method("SetNativeSize", &UIMirror::SetNativeSize);
    registry.Enum<UIMirror::MirrorType>("UIMirror.MirrorType")
        .Value("Horizontal", UIMirror::MirrorType::Horizontal)
        .Value("Vertical", UIMirror::MirrorType::Vertical)
        .Value("Quarter", UIMirror::MirrorType::Quarter);
    // Scripts may read back a larger `curveRadians` than they set, since a rebuild raises it to
    // half the width.
    registry.Component<CurvedText, MeshEffect>("CurvedText")
        .SavedAndBound("curveRadians", &CurvedText::curveRadians)
        .Method("DoRadians", &CurvedText::DoRadians, {"x", "y1", "width"});
    // Its colour and distance are those of `Shadow`.
    registry.Component<ShaderOutLine, Shadow>("ShaderOutLine");
    registry.Component<NonBreakingSpaceTextComponent>("NonBreakingSpaceTextComponent")
        .StaticField("no_breaking_space", &NonBreakingSpaceTextComponent::no_breaking_space);
}

} // namespace Zeph
