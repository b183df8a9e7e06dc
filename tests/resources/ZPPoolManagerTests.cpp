/*
 * Exercises the pools that hand out instances of a prefab and take them back, through
 * ZPPoolManager and through the SceneObjectPool behind it. Waiting instances are children of the
 * pool's own object, so the tests count those children to see what is stored. Destruction takes
 * effect with the next frame, which is why a test steps a frame before it checks that an object is
 * gone.
 */
#include "ResourcesTest.h"
#include "engine/assets/Assets.h"
#include "resources/pools/ZPPoolManager.h"

namespace Zeph {
namespace {

using namespace Engine;

class ScenePools : public ResourcesTest {
protected:
    ScenePools()
    {
        _content.Add("Arrow.prefab", "{}");
        _content.Add("BuiltIn/Empty.scene", R"({"objects": []})");
        _content.Pack();
    }

    // Works once the pool exists, so a test must preload or spawn an Arrow before calling it.
    static Ref<Transform> Stored() { return SceneObject::Find("/ZPPool/Arrow Pool")->GetTransform(); }

    ZPPoolManager& _pools = ZPPoolManager::Instance();
};

TEST_F(ScenePools, ReuseInstancesAcrossScenesAndDestroyStrangers)
{
    _pools.Preload("Arrow", 2);
    Assets::LoadScene("Empty");
    EXPECT_EQ(Stored()->ChildCount(), 2);

    const Ref<SceneObject> stranger = SceneObject::Create();
    // The arrow is placed below a foreign object. Despawning takes it back to the pool, so it
    // survives when that parent is destroyed.
    const Ref<SceneObject> arrow = _pools.Spawn("Arrow", {1, 2, 3}, NoRotation, stranger->GetTransform());
    EXPECT_TRUE(arrow->ActiveInHierarchy());
    EXPECT_EQ(arrow->GetTransform()->Position(), Vector3(1, 2, 3));
    _pools.Despawn(arrow);
    // A second despawn must not store the arrow twice. If it did, the two Spawn calls below would
    // return the same object.
    _pools.Despawn(arrow);
    // The stranger came from no pool, so despawning it destroys it.
    _pools.Despawn(stranger);
    Testing::StepFrames(1);
    EXPECT_FALSE(stranger);
    EXPECT_FALSE(arrow->ActiveSelf());
    EXPECT_EQ(_pools.Spawn("Arrow"), arrow);
    EXPECT_NE(_pools.Spawn("Arrow"), arrow);
    EXPECT_EQ(Stored()->ChildCount(), 0);
}

TEST_F(ScenePools, ADelayedDespawnAppliesOnlyToTheSpawningItWasAskedFor)
{
    const Ref<SceneObject> arrow = _pools.Spawn("Arrow");
    _pools.Despawn(arrow, 1);
    // Ends the first spawning while its one-second timer still runs. The same object is then
    // spawned again with a delay of two seconds. At 1.5 seconds the old timer has passed without
    // effect, and at 2.5 the new one has despawned the arrow.
    _pools.DespawnAll();
    ASSERT_EQ(_pools.Spawn("Arrow"), arrow);
    _pools.Despawn(arrow, 2);
    Testing::StepSeconds(1.5f);
    EXPECT_TRUE(arrow->ActiveSelf());
    Testing::StepSeconds(1);
    EXPECT_FALSE(arrow->ActiveSelf());
}

TEST_F(ScenePools, NeverHandOutAReleasedOrDestroyedInstance)
{
    const Ref<SceneObject> spawned = _pools.Spawn("Arrow");
    _pools.Preload("Arrow", 3);
    // Drops the pool with the instance that is out and those that wait. The next Spawn starts a
    // new pool, which must not hand out one of them although they are not destroyed until the
    // frame ends.
    _pools.ReleaseGameObjectPool("Arrow");
    const Ref<SceneObject> fresh = _pools.Spawn("Arrow");
    Testing::StepFrames(1);
    EXPECT_FALSE(spawned);
    EXPECT_EQ(Stored()->ChildCount(), 0);
    EXPECT_EQ(Scene::Roots().size(), 2U);

    _pools.Despawn(fresh);
    // The instance is destroyed while the pool still holds it, so Spawn has to pass over the dead
    // reference and make a new one.
    DestroyImmediate(fresh);
    const Ref<SceneObject> last = _pools.Spawn("Arrow");
    ASSERT_TRUE(last);
    _pools.ReleaseGameObjectPool(last);
    Testing::StepFrames(1);
    EXPECT_FALSE(last);
}

TEST_F(ScenePools, OnlyAnInstanceThatIsOutNamesItsPool)
{
    const Ref<SceneObject> kept = _pools.Spawn("Arrow");
    const Ref<SceneObject> back = _pools.Spawn("Arrow");
    _pools.Despawn(back);
    // An instance that is back in its pool no longer names it, so this call releases nothing. The
    // same holds for kept after DespawnAll.
    _pools.ReleaseGameObjectPool(back);
    _pools.DespawnAll();
    _pools.ReleaseGameObjectPool(kept);
    Testing::StepFrames(1);
    ASSERT_TRUE(kept && back);

    // The instance that came back last goes out first, so this is kept and not back. Now that it
    // is out, it names the pool, and both are destroyed.
    ASSERT_EQ(_pools.Spawn("Arrow"), kept);
    _pools.ReleaseGameObjectPool(kept);
    Testing::StepFrames(1);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(back);
}

TEST_F(ScenePools, AFullPoolRecyclesItsOldestInstanceOrGivesNone)
{
    const Ref<SceneObject> oldest = _pools.Spawn("Arrow");
    _pools.Spawn("Arrow");
    const Ref<SceneObjectPool> pool = Stored()->GetComponent<SceneObjectPool>();
    // The capacity limits the instances that are out. Two are out already, so a third request
    // gives nothing until recycling is allowed, and then takes the oldest without changing the
    // number.
    pool->Capacity = 2;
    EXPECT_FALSE(_pools.Spawn("Arrow"));
    pool->Recycle = true;
    EXPECT_EQ(_pools.Spawn("Arrow"), oldest);
    EXPECT_EQ(pool->Spawned(), 2);
}

TEST_F(ScenePools, RecycleInTheOrderOfSpawningWhateverWasDespawnedBetween)
{
    const Ref<SceneObject> a = _pools.Spawn("Arrow");
    const Ref<SceneObject> b = _pools.Spawn("Arrow");
    const Ref<SceneObject> c = _pools.Spawn("Arrow");
    // Spawning b again makes it the newest, so the order of age becomes a, c, b. Each recycled
    // instance moves to the end in turn, which gives a, c, b and then a again.
    _pools.Despawn(b);
    ASSERT_EQ(_pools.Spawn("Arrow"), b);
    const Ref<SceneObjectPool> pool = Stored()->GetComponent<SceneObjectPool>();
    pool->Capacity = 3;
    pool->Recycle = true;
    std::vector<Ref<SceneObject>> recycled;
    for (int i = 0; i < 4; ++i)
        recycled.push_back(_pools.Spawn("Arrow"));
    EXPECT_THAT(recycled, testing::ElementsAre(a, c, b, a));
    EXPECT_EQ(SceneObjectPool::FindByClone(c), pool);

    // Destroys c alone, and the pool forgets it at once. The other two go back and are still known
    // to the pool while they wait.
    pool->Release(c);
    pool->DespawnAll();
    Testing::StepFrames(1);
    EXPECT_FALSE(c);
    EXPECT_EQ(Stored()->ChildCount(), 2);
    EXPECT_FALSE(SceneObjectPool::FindByClone(c));
    EXPECT_EQ(SceneObjectPool::FindByClone(a), pool);
}

} // namespace
} // namespace Zeph
