/*
 * Publishes the tween library to the registry: the delegate types, the easing enum, the two tween
 * classes and the static functions that make tweens. The template runs once for each animated
 * value type and gives it a getter delegate, a setter delegate and its own `To`. The functions for
 * transforms and graphics join the same static class after that.
 */
#include "engine/tween/Bindings.h"

#include "engine/canvas/Bindings.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/reflect/Registry.h"
#include "engine/tween/Tweens.h"

namespace Zeph::Engine {
namespace {

// `T` must be one of the types that Tweens.cpp instantiates `To` for. Another type would compile
// here but fail to link, since the body of that template is only in that file.
template <class T>
void RegisterTweensOf(Registry& registry, const char* getter, const char* setter)
{
    registry.DelegateType<TweenGetter<T>>(getter);
    registry.DelegateType<TweenSetter<T>>(setter, {"value"});
    registry.Static("Zeph.Engine.Tweens").Method("To", &Tweens::To<T>, {"getter", "setter", "end", "duration"});
}

} // namespace

void RegisterTweenBindings(Registry& registry)
{
    registry.Include(RegisterCanvasBindings);

    registry.DelegateType<TweenCallback>("Zeph.Engine.TweenCallback", {});
    registry.Enum<Ease>("Zeph.Engine.Ease")
        .Value("Linear", Ease::Linear)
        .Value("InSine", Ease::InSine)
        .Value("OutSine", Ease::OutSine)
        .Value("InOutSine", Ease::InOutSine)
        .Value("InQuad", Ease::InQuad)
        .Value("OutQuad", Ease::OutQuad)
        .Value("InOutQuad", Ease::InOutQuad)
        .Value("InCubic", Ease::InCubic)
        .Value("OutCubic", Ease::OutCubic)
        .Value("InOutCubic", Ease::InOutCubic);

    // Has no factory: a tween comes from the functions of `Tweens`, which also set it playing.
    registry.Class<Tween>("Zeph.Engine.Tween")
        .Method("SetEase", &Tween::SetEase, {"ease"})
        .Method("SetRelative", &Tween::SetRelative)
        .Method("SetTarget", &Tween::SetTarget, {"target"})
        .Method("OnStart", &Tween::OnStart, {"callback"})
        .Method("OnComplete", &Tween::OnComplete, {"callback"})
        .Method("Kill", &Tween::Kill, {"complete = false"})
        .Property("IsActive", &Tween::IsActive)
        .Property("Duration", &Tween::Duration);

    // The factory is `NewSequence` and not the constructor, because a sequence that is merely
    // constructed is not in the play list and would not advance by itself.
    registry.Class<Sequence, Tween>("Zeph.Engine.Sequence")
        .Factory(&Tweens::NewSequence)
        .Method("Append", &Sequence::Append, {"tween"})
        .Method("AppendInterval", &Sequence::AppendInterval, {"seconds"})
        .Method("AppendCallback", &Sequence::AppendCallback, {"callback"});

    RegisterTweensOf<int>(registry, "Zeph.Engine.IntGetter", "Zeph.Engine.IntSetter");
    RegisterTweensOf<float>(registry, "Zeph.Engine.FloatGetter", "Zeph.Engine.FloatSetter");
    RegisterTweensOf<Vector2>(registry, "Zeph.Engine.Vector2Getter", "Zeph.Engine.Vector2Setter");
    RegisterTweensOf<Vector3>(registry, "Zeph.Engine.Vector3Getter", "Zeph.Engine.Vector3Setter");
    RegisterTweensOf<Color>(registry, "Zeph.Engine.ColorGetter", "Zeph.Engine.ColorSetter");
    // A function pointer carries no default arguments, so `complete = false` repeats the default
    // in Tweens.h and has to change with it.
    registry.Static("Zeph.Engine.Tweens")
        .Method("Scale", &Tweens::Scale, {"transform", "end", "duration"})
        .Method("LocalMove", &Tweens::LocalMove, {"transform", "end", "duration"})
        .Method("LocalMoveY", &Tweens::LocalMoveY, {"transform", "end", "duration"})
        .Method("LocalRotate", &Tweens::LocalRotate, {"transform", "end", "duration"})
        .Method("Fade", &Tweens::Fade, {"graphic", "alpha", "duration"})
        .Method("Kill", &Tweens::Kill, {"target", "complete = false"});
}

} // namespace Zeph::Engine
