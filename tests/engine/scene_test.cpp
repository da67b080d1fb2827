/*
 * Checks the life of scene objects: the order of hooks, destruction, handles, scene changes and
 * placement. Probes write each hook with their object's name into the shared `calls`, which the
 * tests compare with the expected order. Destroy() and Scenes::Load() take effect only when frames
 * run, DestroyNow() at once, so the tests differ in when they look.
 */
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
std::vector<std::string> calls;

class SceneTest : public EngineTest {
protected:
    // The list is shared by all tests here, so what an earlier one left must go.
    SceneTest() { calls.clear(); }
};

/// Records its hooks, and runs `action` in the one named by `actsIn`.
struct Probe : Component {
    std::string actsIn;
    Action action;

    // The action comes last because it may destroy the probe; nothing of the probe is touched
    // after it.
    void Note(const std::string& hook) {
        calls.push_back(name() + "." + hook);
        if (hook == actsIn) action();
    }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnBeforeFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
};

TEST_F(SceneTest, HooksRunInOrderOnceTheWholeTemplateIsBuilt) {
    const Template tree("a", [](SceneObject& root) {
        root.Add<Probe>();
        root.AddChild("b").Add<Probe>();
        // An inactive object runs no hooks at all, not even those of its end.
        root.AddChild("off").Add<Probe>().object().SetActive(false);
        EXPECT_TRUE(calls.empty());
    });
    const Ref<SceneObject> root = tree.Instantiate();
    // The object lives on through the first frame, which still runs in full; the second adds no
    // calls.
    root->Destroy();
    EXPECT_TRUE(root);
    RunFrames(2);
    EXPECT_FALSE(root);
    EXPECT_THAT(calls, ElementsAre("a.created", "a.enabled", "b.created", "b.enabled", "a.first",
                                   "b.first", "a.frame", "b.frame", "a.late", "b.late",
                                   "a.disabled", "b.disabled", "a.destroyed", "b.destroyed"));
}

TEST_F(SceneTest, AnObjectMayDestroyItselfInAnyHook) {
    for (const char* hook :
         {"created", "enabled", "first", "frame", "late", "disabled", "destroyed"}) {
        calls.clear();
        const Ref<SceneObject> root = Template("a", [hook](SceneObject& object) {
                                          auto& probe = object.AddChild("b").Add<Probe>();
                                          probe.actsIn = hook;
                                          // The child's hook destroys its parent, and with it the
                                          // very probe that is running.
                                          probe.action = {&object, &SceneObject::DestroyNow};
                                      }).Instantiate();
        RunFrames();
        // The disabled and destroyed hooks do not come by themselves, so the child is destroyed
        // from here, and its hook then takes down the root.
        if (root) root->children()[0].DestroyNow();
        RunFrames();
        EXPECT_FALSE(root) << hook;
        EXPECT_EQ(std::ranges::count(calls, "b.destroyed"), 1) << hook;
        EXPECT_EQ(calls.back(), "b.destroyed") << hook;
    }
    EXPECT_EQ(World::instance().CountObjects(), 0);
}

TEST_F(SceneTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    auto& faulty = SceneObject::Create("a").Add<Probe>();
    faulty.actsIn = "frame";
    // Reaching through an empty Ref throws inside the hook.
    faulty.action = [] { Ref<SceneObject>()->Destroy(); };
    SceneObject::Create("b").Add<Probe>();
    RunFrames();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("empty or destroyed")));
    EXPECT_THAT(calls, testing::Contains("b.frame"));
}

TEST_F(SceneTest, HandlesAndCallbacksEndWithTheirTarget) {
    auto& probe = SceneObject::Create("a").Add<Probe>();
    const Ref<Component> handle = probe;
    const Callback<const std::string&> member{&probe, &Probe::Note};
    const Action closure{&probe, [] { FAIL(); }};
    EXPECT_EQ(member, (Callback<const std::string&>{&probe, &Probe::Note}));

    probe.DestroyNow();
    // A new object may take the place the old one left, and the handle must not come alive again
    // through it.
    SceneObject::Create("reuses the slot");
    calls.clear();
    member("ghost");
    closure();
    EXPECT_FALSE(handle);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SceneTest, ACallbackSurvivesOverwritingItself) {
    Action action;
    // The closure overwrites the Action that holds it while it runs. 64 characters are too many
    // for a string's inner buffer in the common libraries, so the text lies on the heap and would
    // be gone if the closure were not kept until it returns.
    action = [&action, text = std::string(64, 'x')] {
        action = nullptr;
        calls.push_back(text);
    };
    action();
    EXPECT_THAT(calls, ElementsAre(std::string(64, 'x')));
}

TEST_F(SceneTest, ASceneChangeEndsAllButTheKeptObjects) {
    Scenes::Register("Next", [](SceneObject& root) { root.AddChild("child"); });
    const Ref<SceneObject> ordinary = SceneObject::Create("ordinary");
    const Ref<SceneObject> kept = SceneObject::Create("kept");
    kept->KeepAcrossScenes();

    Scenes::Load("Next");
    // An unknown name is logged and leaves the load of "Next" in place.
    Scenes::Load("Missing");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Missing")));
    EXPECT_TRUE(ordinary);
    RunFrames(1);
    EXPECT_TRUE(engine.builtScene());
    EXPECT_FALSE(ordinary);
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scenes::activeName(), "Next");
    EXPECT_NE(World::instance().Find("Next/child"), nullptr);
    RunFrames(1);
    EXPECT_FALSE(engine.builtScene());
}

TEST_F(SceneTest, ASceneLoadedInTheBackgroundTakesOverAFrameLater) {
    Scenes::Register("Old", [](SceneObject& root) { root.Add<Probe>(); });
    Scenes::Register("New", [](SceneObject& root) { root.Add<Probe>(); });
    Scenes::Load("Old");
    RunFrames(1);
    calls.clear();

    // Built at the end of this frame, the new scene sleeps while the old one runs another frame.
    Scenes::Load("New", true);
    RunFrames(1);
    EXPECT_FALSE(engine.builtScene());
    EXPECT_EQ(Scenes::activeName(), "Old");
    EXPECT_THAT(calls, ElementsAre("Old.first", "Old.frame", "Old.late"));
    RunFrames(1);
    EXPECT_TRUE(engine.builtScene());
    EXPECT_EQ(Scenes::activeName(), "New");
    // New's created and enabled hooks wait for Old's end, though its objects were built a frame
    // before.
    EXPECT_THAT(calls, ElementsAre("Old.first", "Old.frame", "Old.late", "Old.frame", "Old.late",
                                   "Old.disabled", "Old.destroyed", "New.created", "New.enabled"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacement) {
    Transform& parent = SceneObject::Create("parent").transform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale(2);
    SceneObject& child = SceneObject::Create("child");
    child.transform().SetPosition({10, 4, 0});

    child.SetParent(&parent.object());
    // The child is 4 above the parent. Undoing the turn of 90 makes that 4 along x, and the scale
    // of 2 halves it. The angle becomes 0 - 90, given as 270.
    EXPECT_LT(glm::distance(child.transform().localPosition(), Vec3(2, 0, 0)), 1e-5);
    EXPECT_NEAR(child.transform().localEulerAngles().z, 270, 1e-3);
    EXPECT_EQ(child.transform().localScale(), Vec3(0.5F));

    parent.SetLocalPosition({0, 0, 0});
    EXPECT_LT(glm::distance(child.transform().position(), Vec3(0, 4, 0)), 1e-5);
    // A parent placed under its own child would form a loop.
    EXPECT_THROW(parent.object().SetParent(&child), std::logic_error);
}

TEST(RotationTest, EulerAnglesRoundTrip) {
    const Vec3 angles(350, 100, 25);
    // 350 must come back as 350, not as -10, which is the same turn.
    EXPECT_LT(glm::distance(EulerFromRotation(RotationFromEuler(angles)), angles), 1e-3);
}

}  // namespace
}  // namespace Tarvo
