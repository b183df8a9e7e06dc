/*
 * Combines the enabled groups from an object up to the top of its hierarchy: alphas multiply, so
 * 0.5 under 0.5 gives 0.25, and one false flag wins.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/math/Mathf.h"

namespace Zeph::Engine {

CanvasGroup::Effect CanvasGroup::EffectOn(Ref<Transform> node)
{
    Effect effect;
    for (; node; node = node->Parent()) {
        const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled())
            continue;
        effect.Alpha *= group->_alpha;
        effect.Interactable &= group->_interactable;
        effect.BlocksRaycasts &= group->BlocksRaycasts;
    }
    return effect;
}

void CanvasGroup::SetAlpha(float alpha)
{
    if (Assign(_alpha, Mathf::Clamp01(alpha)))
        GetTransform()->MarkChanged();
}

void CanvasGroup::SetInteractable(bool interactable)
{
    if (Assign(_interactable, interactable) && IsActive())
        BroadcastCanvasChanged();
}

void CanvasGroup::Changed()
{
    GetTransform()->MarkChanged();
    // Switching a group that does not lock leaves interactability as it was, so the broadcast is
    // skipped.
    if (!_interactable)
        BroadcastCanvasChanged();
}

} // namespace Zeph::Engine
