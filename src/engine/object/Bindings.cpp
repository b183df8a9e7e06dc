/*
 * Describes the engine's own types to the registry under the names that script code uses.
 * RegisterObjectBindings is the way in and calls one function for each group, which passes member
 * pointers, functions and small lambdas to the registry's builders. Apart from the registry, the
 * code keeps one piece of state: the event that SceneLoaded makes on its first call and feeds from
 * Scene::Loaded.
 */
#include "engine/object/Bindings.h"

#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "engine/host/Application.h"
#include "engine/host/Log.h"
#include "engine/host/Preferences.h"
#include "engine/host/Screen.h"
#include "engine/host/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/object/Instantiate.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"
#include "engine/reflect/Registry.h"

namespace Zeph::Engine {
namespace {

void RegisterValues(Registry& registry)
{
    registry.Mirror<DateTime>("System.DateTime");
    registry.Mirror<TimeSpan>("System.TimeSpan");
    registry.Mirror<Vector2>("Zeph.Engine.Vector2");
    registry.Mirror<Vector3>("Zeph.Engine.Vector3");
    registry.Mirror<Vector4>("Zeph.Engine.Vector4");
    registry.Mirror<Quaternion>("Zeph.Engine.Quaternion");
    registry.Mirror<Color>("Zeph.Engine.Color");
    registry.Mirror<Color32>("Zeph.Engine.Color32");
    registry.Mirror<Rect>("Zeph.Engine.Rect");
    // GetPoint multiplies by Direction as it stands, so its distance is a true one only while
    // Direction has length 1. From the origin with (0, 0, 2), a distance of 3 gives (0, 0, 6).
    registry.Struct<Ray>("Zeph.Engine.Ray")
        .Field("Origin", &Ray::Origin)
        .Field("Direction", &Ray::Direction)
        .Method("GetPoint", &Ray::GetPoint, {"distance"});
}

/// Scene objects and components offer the same searches.
template <class T>
struct Searches {
    // These two overloads are all that differs between the two cases; the searches below are
    // written once against the scene object. A component must be attached to one before it is
    // searched from.
    static const SceneObject& Owner(const SceneObject& object) { return object; }
    static const SceneObject& Owner(const Component& component) { return *component.GetSceneObject(); }

    static Ref<Component> Own(const T& self, const ClassInfo& type) { return Owner(self).GetComponent(type); }

    static std::vector<Ref<Component>> AllBelow(const T& self, const ClassInfo& type, bool includeInactive)
    {
        return Owner(self).GetComponentsInChildren(type, includeInactive);
    }

    // Builds the full list and takes its front, so a match costs as much as a complete search. An
    // empty list gives null.
    static Ref<Component> Below(const T& self, const ClassInfo& type, bool includeInactive)
    {
        const auto all = AllBelow(self, type, includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    // Begins at the object itself, so a component there is found before one on a parent. When the
    // walk passes the root without a match, the result is null.
    static Ref<Component> Above(const T& self, const ClassInfo& type)
    {
        Ref<Component> found;
        for (const SceneObject* object = &Owner(self); object && !found; object = object->Parent())
            found = object->GetComponent(type);
        return found;
    }

    // Extends a class that is already described, so RegisterObjects calls it after both of its
    // targets. The lists in braces do not name the object or the ClassInfo that come first in the
    // functions.
    static void Register(Registry& registry)
    {
        ClassBuilder<T> builder = registry.Extend<T>();
        builder.Method("GetComponent", Own).Generic();
        builder.Method("GetComponentsInChildren", AllBelow, {"includeInactive = false"}).Generic();
        builder.Method("GetComponentInChildren", Below, {"includeInactive = false"}).Generic();
        builder.Method("GetComponentInParent", Above).Generic();
    }
};

void RegisterObjects(Registry& registry)
{
    // ToString takes the Ref itself, not the object, because it must answer for a null or
    // destroyed one too: the Ref then tests false. The void stands for having no base.
    registry.Object<Object, void>("Zeph.Engine.Object")
        .Property("Name", &Object::Name, &Object::SetName)
        .Method("GetInstanceID", &Object::GetInstanceID)
        .Method("ToString", [](const Ref<Object>& self) { return self ? self->Name() : "null"; })
        .StaticMethod("Destroy", Destroy, {"target", "delay = 0"})
        .StaticMethod("DestroyImmediate", DestroyImmediate, {"target"})
        .StaticMethod("DontDestroyOnLoad", Scene::DontDestroyOnLoad, {"target"})
        .StaticMethod("Instantiate", Instantiate, {"original", "parent = null"});

    // AddComponent is bound in the form that takes a ClassInfo, since a C++ template argument
    // cannot be chosen at run time.
    registry.Object<SceneObject>("Zeph.Engine.SceneObject")
        .Factory(SceneObject::Create, {"name = \"\""})
        .StaticMethod("Find", SceneObject::Find, {"path"})
        .Property("Transform", &SceneObject::GetTransform)
        .Property("ActiveSelf", &SceneObject::ActiveSelf)
        .Property("ActiveInHierarchy", &SceneObject::ActiveInHierarchy)
        .Property("Layer", &SceneObject::Layer, &SceneObject::SetLayer)
        .Method("SetActive", &SceneObject::SetActive, {"active"})
        .Method("SendMessage", &SceneObject::SendMessage, {"name", "argument = null"})
        .Method("AddComponent", [](SceneObject& self, const ClassInfo& type) { return self.AddComponent(type); })
        .Generic();

    // Enabled is set through SetEnabled, not as a bare field, so that a component already awake is
    // brought up to date at once. IsActiveAndEnabled is the outcome and has no setter.
    registry.Object<Component>("Zeph.Engine.Component")
        .SavedAndBound("Enabled", &Component::Enabled, &Component::SetEnabled)
        .Property("IsActiveAndEnabled", &Component::IsActiveAndEnabled)
        .Property("SceneObject", &Component::GetSceneObject)
        .Property("Transform", &Component::GetTransform)
        .Method("StopAllRoutines", &Component::StopAllRoutines);

    Searches<SceneObject>::Register(registry);
    Searches<Component>::Register(registry);
}

/// What script code is told about a scene.
struct LoadedScene {
    String Name;
};

// Repacks the scene's own event for script code: a scene called Town loaded additively arrives as
// a LoadedScene with the Name Town, and Additive.
Action<LoadedScene, LoadSceneMode>& SceneLoaded()
{
    // Allocated and never deleted, so that the relay below can refer to it until the process ends,
    // in whatever order statics are destroyed.
    static auto& loaded = *new Action<LoadedScene, LoadSceneMode>();
    // The variable has no reader; being static, it makes the subscription happen once however
    // often the function is called. A second one would pass each load on twice.
    [[maybe_unused]] static const auto& source = Scene::Loaded() += [](const String& name, LoadSceneMode mode) {
        if (loaded)
            loaded({name}, mode);
    };
    return loaded;
}

void RegisterScenes(Registry& registry)
{
    registry.Enum<LoadSceneMode>("Zeph.Engine.LoadSceneMode")
        .Value("Single", LoadSceneMode::Single)
        .Value("Additive", LoadSceneMode::Additive);
    // One script type stands for two C++ ones: the field belongs to the LoadedScene value, while
    // the static functions are those of Scene.
    registry.Struct<LoadedScene>("Zeph.Engine.Scene")
        .Field("Name", &LoadedScene::Name)
        .StaticProperty("ActiveName", Scene::ActiveName)
        .StaticProperty("Roots", Scene::Roots)
        .StaticMethod("Load", Scene::Load, {"scene", "mode = Single"})
        .StaticEvent("Loaded", &SceneLoaded());
}

void RegisterTransforms(Registry& registry)
{
    // The local values are the saved ones; the world values depend on the parents too. An
    // unturned, unscaled child at local (1, 0, 0) under a parent at (5, 0, 0) is at (6, 0, 0);
    // instantiated under a parent at the origin, it is at (1, 0, 0).
    registry.Component<Transform>("Zeph.Engine.Transform")
        .SavedAndBound("LocalPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .SavedAndBound("LocalEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .SavedAndBound("LocalRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .SavedAndBound("LocalScale", &Transform::LocalScale, &Transform::SetLocalScale)
        .Property("Position", &Transform::Position, &Transform::SetPosition)
        .Property("Rotation", &Transform::Rotation, &Transform::SetRotation)
        .Property("EulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles)
        .Property("LossyScale", &Transform::LossyScale)
        .Property("Right", &Transform::Right)
        .Property("Up", &Transform::Up)
        .Property("Forward", &Transform::Forward)
        .Method("Rotate", &Transform::Rotate, {"angles"})
        .Method("LookAt", &Transform::LookAt, {"target"})
        .Method("TransformPoint", &Transform::TransformPoint, {"point"})
        .Method("InverseTransformPoint", &Transform::InverseTransformPoint, {"point"})
        .Property("Parent", &Transform::Parent)
        .Property("Root", &Transform::Root)
        .Property("ChildCount", &Transform::ChildCount)
        .Property("SiblingIndex", &Transform::SiblingIndex, &Transform::SetSiblingIndex)
        .Method("SetParent", &Transform::SetParent, {"parent", "worldPositionStays = true"})
        .Method("IsChildOf", &Transform::IsChildOf, {"ancestor"})
        .Method("GetChild", &Transform::GetChild, {"index"})
        .Method("Find", &Transform::Find, {"path"})
        .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling)
        .Method("SetAsLastSibling", &Transform::SetAsLastSibling);

    // Transform is named as the base. Of the members added here, the two offsets and Rect are
    // bound but not saved.
    registry.Component<RectTransform, Transform>("Zeph.Engine.RectTransform")
        .SavedAndBound("AnchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .SavedAndBound("AnchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .SavedAndBound("Pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .SavedAndBound("AnchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .SavedAndBound("SizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Property("OffsetMin", &RectTransform::OffsetMin, &RectTransform::SetOffsetMin)
        .Property("OffsetMax", &RectTransform::OffsetMax, &RectTransform::SetOffsetMax)
        .Property("Rect", &RectTransform::GetRect);
}

void RegisterHost(Registry& registry)
{
    // The mark for any thread covers the whole clock. The log below marks its three methods
    // singly, which leaves its event without the mark.
    registry.Static("Zeph.Engine.Time")
        .AllAnyThread()
        .Property("TimeScale", Time::TimeScale, Time::SetTimeScale)
        .Property("Now", Time::Now)
        .Property("DeltaTime", Time::DeltaTime)
        .Property("UnscaledNow", Time::UnscaledNow)
        .Property("UnscaledDeltaTime", Time::UnscaledDeltaTime)
        .Property("RealtimeSinceStartup", Time::RealtimeSinceStartup)
        .Property("FrameCount", Time::FrameCount);

    registry.Enum<LogType>("Zeph.Engine.LogType")
        .Value("Error", LogType::Error)
        .Value("Assert", LogType::Assert)
        .Value("Warning", LogType::Warning)
        .Value("Log", LogType::Log)
        .Value("Exception", LogType::Exception);
    // The parameter names are listed because a C++ function type does not carry any.
    registry.DelegateType<LogCallback>("Zeph.Engine.LogCallback", {"text", "stack", "type"});
    StaticBuilder log = registry.Static("Zeph.Engine.Log").Event("MessageReceived", &Log::MessageReceived);
    // Script code may log a value of another type than text, so it is turned into text here,
    // before it reaches the log.
    log.Method("Info", [](const Any& message) { Log::Info(message.ToString()); }, {"message"}).AnyThread();
    log.Method("Warning", [](const Any& message) { Log::Warning(message.ToString()); }, {"message"}).AnyThread();
    log.Method("Error", [](const Any& message) { Log::Error(message.ToString()); }, {"message"}).AnyThread();

    registry.Enum<NetworkReachability>("Zeph.Engine.NetworkReachability")
        .Value("NotReachable", NetworkReachability::NotReachable)
        .Value("CarrierDataNetwork", NetworkReachability::CarrierDataNetwork)
        .Value("LocalAreaNetwork", NetworkReachability::LocalAreaNetwork);
    registry.Static("Zeph.Engine.Application")
        .Property("WritablePath", Application::WritablePath)
        .Property("ReadOnlyPath", Application::ReadOnlyPath)
        .Property("InternetReachability", Application::InternetReachability)
        .Property("TargetFrameRate", Application::TargetFrameRate, Application::SetTargetFrameRate)
        .Property("IsFocused", Application::IsFocused)
        .Method("Quit", Application::Quit);

    registry.Static("Zeph.Engine.Preferences")
        .Method("GetString", Preferences::GetString, {"key", "fallback = \"\""})
        .Method("GetInt", Preferences::GetInt, {"key", "fallback = 0"})
        .Method("GetFloat", Preferences::GetFloat, {"key", "fallback = 0f"})
        .Method("SetString", Preferences::SetString, {"key", "value"})
        .Method("SetInt", Preferences::SetInt, {"key", "value"})
        .Method("SetFloat", Preferences::SetFloat, {"key", "value"})
        .Method("HasKey", Preferences::HasKey, {"key"})
        .Method("DeleteKey", Preferences::DeleteKey, {"key"})
        .Method("DeleteAll", Preferences::DeleteAll)
        .Method("Save", Preferences::Save);

    registry.Static("Zeph.Engine.Screen")
        .Property("Width", Screen::Width)
        .Property("Height", Screen::Height)
        .Property("Dpi", Screen::Dpi);
}

} // namespace

// Values go ahead of the members that have them as types, such as Vector3 in Transform, and
// Component goes ahead of the transforms, which build on it.
void RegisterObjectBindings(Registry& registry)
{
    RegisterValues(registry);
    RegisterObjects(registry);
    RegisterScenes(registry);
    RegisterTransforms(registry);
    RegisterHost(registry);
}

} // namespace Zeph::Engine
