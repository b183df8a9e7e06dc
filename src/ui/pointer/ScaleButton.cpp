/*
 * Applies the pressed look on pointer down and takes it off again through Restore, which release,
 * exit and disabling share. These can follow one another, so the flag lets only the first of them
 * put the scale back.
 */
#include "ui/pointer/ScaleButton.h"

namespace Zeph {

using namespace Engine;

void ScaleButton::OnPointerDown(PointerEventData& data)
{
    Button::OnPointerDown(data);
    // A second finger must not take the pressed scale for the one to go back to.
    if (!_isOnScale && (Scale < 0.9999f || Scale > 1.0001f)) {
        _isOnScale = true;
        // A local scale of 2 with a Scale of 0.9 becomes 1.8; the stored 2 is put back as it was,
        // with no rounding from a division.
        _beforeScale = GetTransform()->LocalScale();
        GetTransform()->SetLocalScale(_beforeScale * Scale);
    }
    if (Material && TargetGraphic())
        TargetGraphic()->SetMaterial(Material);
}

void ScaleButton::OnPointerUp(PointerEventData& data)
{
    Button::OnPointerUp(data);
    Restore();
}

void ScaleButton::OnPointerExit(PointerEventData& data)
{
    Button::OnPointerExit(data);
    Restore();
}

void ScaleButton::OnSelect(BaseEventData& data)
{
    if (CanSelect)
        Button::OnSelect(data);
}

void ScaleButton::OnDeselect(BaseEventData& data)
{
    if (CanSelect)
        Button::OnDeselect(data);
}

void ScaleButton::OnDisable()
{
    Button::OnDisable();
    Restore();
}

void ScaleButton::Restore()
{
    if (std::exchange(_isOnScale, false))
        GetTransform()->SetLocalScale(_beforeScale);
    // A material that something else has set in the meantime stays.
    if (Material && TargetGraphic() && TargetGraphic()->GetMaterial() == Material)
        TargetGraphic()->SetMaterial(nullptr);
}

} // namespace Zeph
