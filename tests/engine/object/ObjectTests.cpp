/*
 * Checks how scene objects live, run, move and are copied. Tracer components write each engine
 * callback into the shared `trace`, and Trace() takes the text and empties it, so each expectation
 * covers what happened since the last call. StepFrames drives the callbacks, and a Tracer can run
 * a Reaction in the middle of one, which lets a test destroy objects or throw at an exact point.
 */
#include "base/Json.h"
#include "engine/host/Application.h"
#include "engine/math/Color.h"
#include "engine/object/Instantiate.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Scene.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/SavedValues.h"
#include "support/EngineTest.h"

namespace Zeph::Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;

// Global, so that the routines and the Noted destructor, which have no access to the fixture, can
// write to it too.
String trace;

struct Tracer : Component {
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationQuit() override { Note("quit"); }
    void OnRectSizeChanged() override { Note("size"); }

    void Note(const String& event)
    {
        // Written before the reaction runs, so events the reaction sets off stand after the one
        // that caused them.
        trace += Name() + "." + event + " ";
        if (event == Trigger)
            Reaction();
    }

    String Trigger;
    Action<> Reaction;
    Ref<Transform> Target;
    List<Ref<SceneObject>> Others;
    Color Tint;
    LoadSceneMode Mode = {};
};

class ObjectTest : public EngineTest {
protected:
    ObjectTest()
    {
        // Registered fields are what loading from JSON and Instantiate work on in these tests.
        // Trigger and Reaction aren't registered.
        Registry::Global()
            .Component<Tracer>("ObjectTracer")
            .Saved("Target", &Tracer::Target)
            .Saved("Others", &Tracer::Others)
            .Saved("Tint", &Tracer::Tint)
            .Saved("Mode", &Tracer::Mode);
    }

    static Ref<Tracer> Make(const char* name, const Ref<Component>& parent = nullptr)
    {
        const Ref<SceneObject> object = SceneObject::CreateRect(name);
        // The parent is set before the Tracer is added, because adding it raises awake and enable
        // at once; this way they see the final hierarchy.
        object->GetTransform()->SetParent(parent ? parent->GetTransform() : nullptr, false);
        return object->AddComponent<Tracer>();
    }

    // Exchange leaves `trace` empty for the next check, and Trim removes the space after the last
    // event.
    static String Trace() { return std::exchange(trace, {}).Trim(); }
};

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST_F(ObjectTest, HandlersRunInOrderAndDestructionWaitsForTheEndOfTheFrame)
{
    const Ref<Tracer> a = Make("a");
    const Ref<Tracer> b = Make("b", a);
    StepFrames();
    // Each phase finishes for both objects before the next begins: both starts, then both updates,
    // then both late updates.
    EXPECT_EQ(Trace(), "a.awake a.enable b.awake b.enable a.start b.start a.update b.update a.late b.late");

    b->SetEnabled(false);
    // Destroy only marks the object, so `a` still gets update and late in this frame. `b` was
    // disabled earlier and therefore goes to destroy without a second disable.
    Destroy(a->GetSceneObject());
    EXPECT_TRUE(b);
    StepFrames();
    EXPECT_EQ(Trace(), "b.disable a.update a.late a.disable a.destroy b.destroy");
    EXPECT_FALSE(b);
    // A reference to a destroyed object tests as false and throws when used.
    EXPECT_THROW(b->Name(), NullReferenceError);
    EXPECT_TRUE(Scene::Roots().empty());
}

TEST_F(ObjectTest, TheFrameSurvivesHandlersThatThrowAndDestroy)
{
    const Ref<Tracer> a = Make("a");
    const Ref<Tracer> b = Make("b", a);
    const Ref<Tracer> c = Make("c");
    a->Trigger = "update";
    // In its update, `a` destroys its child, whose destroy handler in turn destroys `a`, and then
    // the update throws. `b` must get no update, and `c` must still get its own, so the loop may
    // rely on neither the objects it started with nor a normal return.
    a->Reaction = [&] {
        DestroyImmediate(b->GetSceneObject());
        throw Error("oops");
    };
    b->Trigger = "destroy";
    b->Reaction = [&] { DestroyImmediate(a->GetSceneObject()); };
    // Discards the awake and enable events raised by Make.
    Trace();
    StepFrames();
    EXPECT_EQ(Trace(), "a.start b.start c.start a.update b.disable b.destroy a.disable a.destroy c.update c.late");
    EXPECT_THAT(TakeLog(LogType::Exception), ElementsAre("Exception: oops"));

    Application::Shutdown();
    EXPECT_EQ(Trace(), "c.quit c.disable c.destroy");
}

TEST_F(ObjectTest, AnAssetEndsWithItsLastReference)
{
    struct Noted : Object {
        ~Noted() override { trace += "gone"; }
    };
    Ref<Object> asset = New<Noted>();
    // The frame while `asset` still holds the object shows that stepping alone doesn't collect it.
    StepFrames();
    EXPECT_EQ(Trace(), "");
    asset = nullptr;
    StepFrames();
    EXPECT_EQ(Trace(), "gone");
}

Routine Inner(bool fails)
{
    // The wait is over in the 30th frame, which fits frames of 1/60 s: 30 / 60 = 0.5.
    co_await Seconds(0.5f);
    if (fails)
        throw Error("inner");
}

Routine Outer(bool fails)
{
    trace += "begun ";
    // An error in the inner routine surfaces here, so the failing run never writes "waited" and
    // its error is logged once.
    co_await Inner(fails);
    trace += "waited ";
    co_await NextFrame();
    trace += "done ";
}

TEST_F(ObjectTest, RoutinesWaitNestAndEndWithTheirObject)
{
    const Ref<Component> host = SceneObject::Create()->AddComponent<Component>();
    const RoutineHandle routine = host->StartRoutine(Outer(false));
    host->StartRoutine(Outer(true));
    StepFrames(29);
    EXPECT_EQ(Trace(), "begun begun");
    StepFrames();
    EXPECT_EQ(Trace(), "waited");
    EXPECT_THAT(TakeLog(LogType::Exception), ElementsAre("Exception: inner"));

    EXPECT_TRUE(routine.IsRunning());
    // The routine is now waiting for the next frame; switching its object off ends it, so "done"
    // is never written.
    host->GetSceneObject()->SetActive(false);
    StepFrames();
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(Trace(), "");
}

TEST_F(ObjectTest, ReparentingKeepsTheWorldPlacement)
{
    const Ref<Transform> parent = SceneObject::Create()->GetTransform();
    parent->SetLocalPosition({1, 0, 0});
    parent->SetLocalEulerAngles({0, 90, 0});
    parent->SetLocalScale(Vector3(2));
    const Ref<Transform> child = SceneObject::Create()->GetTransform();
    child->SetPosition({5, 2, 0});
    child->SetEulerAngles({30, 200, 45});
    // Without a second argument the child keeps its world placement. It lies (4, 2, 0) from the
    // parent, whose forward axis points along world x and whose scale is 2, so its local position
    // is (0, 2 / 2, 4 / 2) = (0, 1, 2).
    child->SetParent(parent);

    ExpectNear(parent->Forward(), {1, 0, 0});
    ExpectNear(child->LocalPosition(), {0, 1, 2});
    ExpectNear(child->EulerAngles(), {30, 200, 45});
    ExpectNear(MultiplyPoint(child->LocalToWorldMatrix(), {}), {5, 2, 0});
    // The parent can't go under its own child, as that would close a loop.
    EXPECT_THROW(parent->SetParent(child), InvalidOperationError);
}

TEST_F(ObjectTest, ARectangleFollowsItsAnchors)
{
    const Ref<Tracer> parent = Make("parent");
    const Ref<RectTransform> child = Make("child", parent)->GetRectTransform();
    // The anchors stretch the child along the parent's top edge. The offsets then leave 10 at the
    // left and 20 at the right, and make it 30 high.
    child->SetAnchorMin({0, 1});
    child->SetAnchorMax({1, 1});
    child->SetOffsets({10, -30}, {-20, 0});
    Trace();
    const uint64_t version = parent->GetTransform()->SubtreeVersion();
    // Setting the value it already has must not count as a change.
    child->SetSizeDelta(child->SizeDelta());
    EXPECT_EQ(parent->GetTransform()->SubtreeVersion(), version);

    parent->GetRectTransform()->SetSizeDelta({200, 400});
    EXPECT_EQ(Trace(), "parent.size child.size");
    // A 200 by 400 parent centred on the origin spans x -100 to 100 and has its top at 200. The
    // child's corners are thus (-100 + 10, 200 - 30) and (100 - 20, 200).
    ExpectNear(child->WorldCorners()[0], {-90, 170, 0});
    ExpectNear(child->WorldCorners()[2], {80, 200, 0});
}

TEST_F(ObjectTest, ACopyRefersToItsOwnPartsAndSharesNoList)
{
    const Ref<Tracer> original = Make("t");
    const Ref<SceneObject> outsider = SceneObject::Create();
    original->Target = Make("kid", original)->GetTransform();
    original->Target->SetLocalPosition({3, 4, 5});
    // One entry lies inside the copied tree and one outside: the copy must point to its own object
    // for the first and keep the outsider for the second.
    original->Others = {original->GetSceneObject(), outsider};
    ReadSavedFields(*original, ParseJson(R"({"Tint": "#f00", "Mode": "Additive"})"), nullptr);

    const Ref<SceneObject> copy = Instantiate(original->GetSceneObject());
    const Ref<Tracer> tracer = copy->GetComponent<Tracer>();
    EXPECT_TRUE(tracer->Target == copy->GetTransform()->Find("kid"));
    EXPECT_TRUE(tracer->Others.ToVector() == (std::vector{copy, outsider}));
    // Had the copy shared the list, redirecting its entry would have changed the original's too.
    EXPECT_TRUE(original->Others[0] == original->GetSceneObject());
    EXPECT_EQ(tracer->Tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(tracer->Mode, LoadSceneMode::Additive);
    ExpectNear(tracer->Target->Position(), {3, 4, 5});

    Scene::DontDestroyOnLoad(outsider);
    // The template is made before Load clears the scene, so `copy` may vanish while its content
    // comes back. The template's child "kid" is then found at the root.
    Scene::Load(CopyAsTemplate(copy));
    EXPECT_FALSE(copy);
    EXPECT_TRUE(outsider && SceneObject::Find("/kid"));
}

} // namespace
} // namespace Zeph::Engine
