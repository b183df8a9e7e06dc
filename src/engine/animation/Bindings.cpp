/*
 * Describes the animation types to the registry and ties their file extensions to importers. The
 * assets come first, with the structs and enums that they are made of, followed by the two
 * components that play them. The registered names are strings of their own, so renaming a C++
 * member leaves the registered name as it was.
 */
#include "engine/animation/Bindings.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetImporters.h"
#include "engine/assets/Bindings.h"
#include "engine/reflect/Registry.h"

namespace Zeph::Engine {
namespace {

// Keyframe is a template, so each value type is registered as a struct of its own under its own
// name.
template <class T>
void RegisterKeyframe(Registry& registry, const char* name)
{
    registry.Struct<Keyframe<T>>(name)
        .SavedAndBound("Time", &Keyframe<T>::Time)
        .SavedAndBound("Value", &Keyframe<T>::Value);
}

void RegisterAssets(Registry& registry)
{
    using Clip = AnimationClip;
    RegisterKeyframe<float>(registry, "Zeph.Engine.Keyframe");
    // The keyframe type that the tracks of a clip hold in Keys.
    RegisterKeyframe<Vector3>(registry, "Zeph.Engine.VectorKeyframe");
    // Length and Loop are registered as saved and bound, whereas Tracks and Events are registered
    // as saved alone, like the fields of the Track and Event structs below.
    registry.Object<Clip, Asset>("Zeph.Engine.AnimationClip")
        .SavedAndBound("Length", &Clip::Length)
        .SavedAndBound("Loop", &Clip::Loop)
        .Saved("Tracks", &Clip::Tracks)
        .Saved("Events", &Clip::Events);
    registry.Enum<Clip::Channel>("Zeph.Engine.AnimationClip.Channel")
        .Value("LocalPosition", Clip::Channel::LocalPosition)
        .Value("LocalEulerAngles", Clip::Channel::LocalEulerAngles)
        .Value("LocalScale", Clip::Channel::LocalScale);
    registry.Struct<Clip::Track>("Zeph.Engine.AnimationClip.Track")
        .Saved("Path", &Clip::Track::Path)
        .Saved("Property", &Clip::Track::Property)
        .Saved("Keys", &Clip::Track::Keys);
    registry.Struct<Clip::Event>("Zeph.Engine.AnimationClip.Event")
        .Saved("Time", &Clip::Event::Time)
        .Saved("Function", &Clip::Event::Function)
        .Saved("Text", &Clip::Event::Text);

    using State = AnimatorController::State;
    registry.Object<AnimatorController, Asset>("Zeph.Engine.AnimatorController")
        .Saved("States", &AnimatorController::States);
    registry.Struct<State>("Zeph.Engine.AnimatorController.State")
        .Saved("Name", &State::Name)
        .Saved("Clip", &State::Clip)
        .Saved("Speed", &State::Speed)
        .Saved("Next", &State::Next);

    // AddJson makes an empty asset and fills it from the file's JSON object. The extension needs
    // its dot and lower case, because AssetBundle lowers the case of a file's extension before the
    // lookup, which compares exactly.
    AssetImporters::AddJson<AnimationClip>(".anim");
    AssetImporters::AddJson<AnimatorController>(".controller");
}

} // namespace

void RegisterAnimationBindings(Registry& registry)
{
    // Clips and controllers are registered with Asset as their base, so the asset bindings are
    // asked for before them.
    registry.Include(RegisterAssetBindings);
    RegisterAssets(registry);

    registry.Enum<WrapMode>("Zeph.Engine.WrapMode")
        .Value("Default", WrapMode::Default)
        .Value("Once", WrapMode::Once)
        .Value("Loop", WrapMode::Loop);
    registry.Component<Animation>("Zeph.Engine.Animation")
        .SavedAndBound("Clip", &Animation::Clip)
        .SavedAndBound("Wrap", &Animation::Wrap)
        .SavedAndBound("PlayAutomatically", &Animation::PlayAutomatically)
        .Property("IsPlaying", &Animation::IsPlaying)
        .Method("Play", &Animation::Play)
        .Method("Stop", &Animation::Stop);

    // Plain fields, not saved ones: the struct is a snapshot that GetCurrentAnimatorStateInfo
    // fills in on each call.
    registry.Struct<AnimatorStateInfo>("Zeph.Engine.AnimatorStateInfo")
        .Field("ShortNameHash", &AnimatorStateInfo::ShortNameHash)
        .Field("NormalizedTime", &AnimatorStateInfo::NormalizedTime)
        .Field("Length", &AnimatorStateInfo::Length);
    // Both forms of Play share one registered name and differ in their first parameter, a state
    // name or its hash. Overload picks the member function by its parameter types, since
    // &Animator::Play alone would be ambiguous. The defaults are spelled out in the parameter
    // texts because a member pointer does not carry default arguments, so they must be kept in
    // step with Animator.h.
    registry.Component<Animator>("Zeph.Engine.Animator")
        .SavedAndBound("Controller", &Animator::Controller)
        .SavedAndBound("Speed", &Animator::Speed)
        .StaticMethod("StringToHash", &Animator::StringToHash, {"name"})
        .Method("Play", Overload<const String&, int, float>(&Animator::Play),
            {"stateName", "layer = 0", "normalizedTime = 0"})
        .Method(
            "Play", Overload<int, int, float>(&Animator::Play), {"stateNameHash", "layer = 0", "normalizedTime = 0"})
        .Method("GetCurrentAnimatorStateInfo", &Animator::GetCurrentAnimatorStateInfo, {"layer"})
        .Method("GetCurrentAnimatorClipInfoCount", &Animator::GetCurrentAnimatorClipInfoCount, {"layer"});
}

} // namespace Zeph::Engine
