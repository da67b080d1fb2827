/*
 * Checks how long singletons live and how object pools hand out, take back and drop their copies.
 * The singleton tests change scenes between look-ups, since an instance's end depends on whether
 * it was placed in a scene or created on demand, and by which base. The pool tests work mostly on
 * the crate template and compare addresses, because reuse of the same object is the point. Pools
 * are found by their template, so calls with the same template share one pool.
 */
#include "core/pools/object_pool.h"
#include "core/singletons/singleton_class.h"
#include "core/singletons/singleton_so.h"
#include "engine/audio/audio_source.h"
#include "engine/base/resources.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;

struct Kept : SingletonMB<Kept> {};
struct Passing : SingletonMB2<Passing> {};
struct Authored : SingletonMBR<Authored> {
    int value = 0;
};
struct Tuning : SingletonSO<Tuning> {
    int value = 1;
};
struct Unprovided : SingletonSO<Unprovided> {
    int value = 1;
};

class SingletonTest : public EngineTest {
protected:
    void ChangeScene() {
        Scenes::Register("Next", [](SceneObject&) {});
        Scenes::Load("Next");
        // The frame lets the scene change take place before the test goes on.
        RunFrames();
    }
};

TEST_F(SingletonTest, TheScenesInstanceEndsWithItAndACreatedOneByItsKind) {
    Kept& placed = SceneObject::Create("a").Add<Kept>();
    SceneObject::Create("b").Add<Kept>();
    // Adding the component does not make it the instance; the first call to instance() looks for
    // it. It takes the first one placed and logs that there is more than one.
    EXPECT_FALSE(Kept::IsExistInstance());
    EXPECT_EQ(&Kept::instance(), &placed);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::StartsWith("[SingletonMB] Something")));

    ChangeScene();
    EXPECT_FALSE(Kept::IsExistInstance());
    // The placed instance went with its scene, so a new one is created under its own name. Unlike
    // the placed one, it outlasts the next scene change.
    EXPECT_EQ(Kept::instance().name(), "_Kept");
    Passing::instance();
    // The template has the name of the type, and the value 5 shows that the instance came from it.
    Template::Register("Authored", [](SceneObject& root) { root.Add<Authored>().value = 5; });
    EXPECT_EQ(Authored::instance().value, 5);

    ChangeScene();
    EXPECT_TRUE(Kept::IsExistInstance());
    EXPECT_TRUE(Authored::IsExistInstance());
    EXPECT_FALSE(Passing::IsExistInstance());
}

TEST_F(SingletonTest, SettingsAreLoadedOnceOrTakeTheirDefaults) {
    Tuning::Provide([](Tuning& tuning) { tuning.value = 2; }, "Hard");
    EXPECT_EQ(Tuning::GetInstance("Hard").value, 2);
    // The name matters just for the first load: asking for "Easy" returns the settings already
    // loaded as "Hard".
    EXPECT_EQ(Tuning::GetInstance("Easy").value, 2);
    EXPECT_EQ(Unprovided::instance().value, 1);
}

class ObjectPoolTest : public EngineTest {
protected:
    const Template crate{"Crate", [](SceneObject& root) { root.Add<Component>(); }};
};

struct Sheet {};

struct SheetHolder : Component {
    // Each holder keeps the sheet in use from its creation to its end.
    std::shared_ptr<Sheet> sheet = Resources<Sheet>::Load("Sheet");
};

TEST_F(ObjectPoolTest, ReusesTheCopyThatWaitedLongest) {
    ObjectPool::CreatePool(crate, 1);
    // The pool exists already, so this call adds nothing. That leaves one ready copy, and the
    // second spawn has to make a fresh one.
    ObjectPool::CreatePool(crate, 10);
    SceneObject& shelf = SceneObject::Create("shelf");
    SceneObject& pooled = ObjectPool::Spawn(crate, &shelf, {1, 2, 3});
    SceneObject& fresh = ObjectPool::Spawn(crate, {4, 5, 6}, Vec3(0, 90, 0));
    EXPECT_TRUE(pooled.activeInScene());
    EXPECT_EQ(pooled.parent(), &shelf);
    EXPECT_EQ(pooled.transform().localPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(fresh.parent(), nullptr);
    EXPECT_EQ(fresh.transform().localPosition(), Vec3(4, 5, 6));
    EXPECT_NEAR(fresh.transform().localEulerAngles().y, 90, 1e-3);
    EXPECT_EQ(ObjectPool::CountSpawned(crate), 2);

    // The repeated recycle must not queue the copy twice, or the pool would count three. As fresh
    // was returned first, it has waited longest and is handed out next.
    for (SceneObject* copy : {&fresh, &pooled, &fresh}) ObjectPool::Recycle(*copy);
    EXPECT_FALSE(pooled.activeSelf());
    EXPECT_EQ(ObjectPool::CountPooled(crate), 2);
    EXPECT_EQ(&ObjectPool::Spawn(crate), &fresh);
}

TEST_F(ObjectPoolTest, CopesWithForeignAndDestroyedCopies) {
    SceneObject& unpooled = ObjectPool::Spawn(crate);
    ObjectPool::CreatePool(crate, 2);
    // This copy was spawned before the pool existed and does not belong to it. It is switched off,
    // but gets no place under a pool parent.
    ObjectPool::Recycle(unpooled);
    EXPECT_FALSE(unpooled.activeSelf());
    EXPECT_EQ(unpooled.parent(), nullptr);

    const ObjectPool::Copies ready = ObjectPool::GetPooled(crate);
    // A waiting copy can be destroyed behind the pool's back. The next spawn passes over it and
    // hands out the second one.
    ready[0]->DestroyNow();
    EXPECT_EQ(&ObjectPool::Spawn(crate), ready[1].get());
    ready[1]->DestroyNow();
    // A destroyed copy no longer counts as spawned, though it was not recycled.
    EXPECT_EQ(ObjectPool::CountAllSpawned(), 0);
}

TEST_F(ObjectPoolTest, ListsAreFilledAfreshUnlessAskedToAppend) {
    ObjectPool::CreatePool(crate, 2);
    ObjectPool::Copies list = ObjectPool::GetPooled(crate);
    EXPECT_EQ(&ObjectPool::GetPooled(crate, list), &list);
    EXPECT_EQ(list.size(), 2);
    // Appending does not look for doubles: the same two copies are now listed twice.
    ObjectPool::GetPooled(crate, list, true);
    EXPECT_EQ(list.size(), 4);

    const SceneObject& live = ObjectPool::Spawn(crate);
    // Without the last argument the four old entries are dropped, leaving the one live copy.
    ObjectPool::GetSpawned(crate, list);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].get(), &live);
    ObjectPool::GetPooled(crate, list, true);
    EXPECT_EQ(list.size(), 2);
}

struct Lid : Component {
    std::vector<bool> spawnedWhenEnabled;

    void OnEnabled() override { spawnedWhenEnabled.push_back(ObjectPool::IsSpawned(object())); }
};

TEST_F(ObjectPoolTest, ACopyCountsAsSpawnedOnlyOnceItsHooksHaveRun) {
    const Template lidded{"Lidded", [](SceneObject& root) { root.Add<Lid>(); }};
    ObjectPool::CreatePool(lidded, 1);
    SceneObject& pooled = ObjectPool::Spawn(lidded);
    SceneObject& fresh = ObjectPool::Spawn(lidded);
    for (const SceneObject* copy : {&pooled, &fresh}) {
        // One entry means that the hook ran once: filling the pool did not enable the waiting
        // copy. Its value, false, shows that a copy is marked as spawned after its hooks, so a
        // hook cannot rely on IsSpawned for its own object.
        EXPECT_THAT(copy->Get<Lid>()->spawnedWhenEnabled, ElementsAre(false));
        EXPECT_TRUE(ObjectPool::IsSpawned(*copy));
    }
}

TEST_F(ObjectPoolTest, OnlyUnloadingAPoolLetsGoOfWhatItsCopiesHeld) {
    int loads = 0;
    Resources<Sheet>::Register("Sheet", [&loads] {
        ++loads;
        return std::make_shared<Sheet>();
    });
    const Template holder{"Holder", [](SceneObject& root) { root.Add<SheetHolder>(); }};

    ObjectPool::CreatePool(holder, 1);
    ObjectPool::ClearPool(holder);
    // Nothing is unloaded by clearing a pool that does not exist, so the sheet is still cached and
    // is not loaded again.
    ObjectPool::ClearPool(crate, true);
    RunFrames();
    Resources<Sheet>::Load("Sheet");
    EXPECT_EQ(loads, 1);

    ObjectPool::CreatePool(holder, 1);
    ObjectPool::ClearPool(holder, true);
    // The frame gives the unloading time to happen; the load that follows then has to run the
    // loader anew.
    RunFrames();
    Resources<Sheet>::Load("Sheet");
    EXPECT_EQ(loads, 2);
}

TEST_F(ObjectPoolTest, ASoundPoolReadsItsCopiesSoundsAhead) {
    const Template bell{"Bell",
                        [](SceneObject& root) { root.Add<AudioSource>().clip = "SFX_get_coin"; }};
    ObjectPool::CreatePool_Sound(bell, 2);
    // A template without a sound is accepted and adds nothing to the list.
    ObjectPool::CreatePool_Sound(crate, 1);
    // One load for each of the two copies, and none of them is heard while the pool is filled.
    EXPECT_THAT(host.audio().loaded, testing::ElementsAre("SFX_get_coin", "SFX_get_coin"));
    EXPECT_THAT(host.audio().played, testing::IsEmpty());
}

TEST_F(ObjectPoolTest, AnInstanceKnowsItsCopiesComponentsAndClearingThePoolDestroysLiveOnes) {
    ObjectPoolInstance<Component> crates = CreateObjectPoolInstance<Component>(crate, 2);
    ASSERT_EQ(crates.components().size(), 2);
    const Ref<Component> live = crates.Spawn();
    EXPECT_EQ(live.get(), crates.components()[0].second.get());
    EXPECT_EQ(crates.Spawn(Vec3(0)), crates.components()[1].second.get());
    // Both prepared copies are out, so this spawn makes a third, which the instance adds to its
    // list.
    EXPECT_NE(crates.Spawn(), nullptr);
    EXPECT_EQ(crates.components().size(), 3);
    ASSERT_TRUE(live);
    ObjectPool::ClearPool(crate, true);
    // Clearing with unloading destroys spawned copies too, at once, and the reference turns empty
    // without a frame in between.
    EXPECT_FALSE(live);
    EXPECT_EQ(ObjectPool::CountAllPooled(), 0);
}

}  // namespace
}  // namespace Tarvo
