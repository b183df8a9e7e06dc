#pragma once

#include "engine/canvas/UIBehaviour.h"

namespace Zeph::Engine {

/// Fades, locks or lets touches through everything on its object and below it.
class CanvasGroup final : public UIBehaviour {
public:
    /// What the enabled groups on an object and above it come to.
    struct Effect {
        float Alpha = 1;
        bool Interactable = true;
        bool BlocksRaycasts = true;
    };

    static Effect EffectOn(Ref<Transform> node);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    bool BlocksRaycasts = true;

protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    void Changed();

    float _alpha = 1;
    bool _interactable = true;
};

} // namespace Zeph::Engine
