/*
 * Checks the helpers that switch, search and move scene objects, on a chain of three objects named
 * A, B and C. What counts in many of these checks is the difference between an object's own active
 * flag and its state in the scene, which also depends on its parents. Marker records each switch,
 * so that a test can see that notices came and in which order.
 */
#include "engine/physics/collider.h"
#include "scene/objects/finder.h"
#include "scene/objects/scene_object_util.h"
#include "scene/objects/transform_extension.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;

struct Marker : Component {
    void OnEnabled() override { notices += "+"; }
    void OnDisabled() override { notices += "-"; }

    std::string notices;
};

class SceneObjectsTest : public EngineTest {
protected:
    // Each object is made from the one before, so these members must stay in this order.
    SceneObject& root = SceneObject::Create("A");
    SceneObject& child = root.AddChild("B");
    SceneObject& grandchild = child.AddChild("C");
};

TEST_F(SceneObjectsTest, ToggleItemsFollowsItsTable) {
    std::vector<Ref<Marker>> items;
    items.reserve(5);
    for (int i = 0; i < 5; ++i) items.emplace_back(root.AddChild("item").Add<Marker>());
    // Index, onlyOne, reversed and the states expected. With onlyOne just the item at the index is
    // on, otherwise every item up to and including it; reversed turns the result round. An index
    // outside the list matches no single item, so 9 with both flags gives 11111. The rows run on
    // the same items, so the result must not depend on the earlier states.
    const std::tuple<int, bool, bool, std::string> cases[] = {
        {2, true, false, "00100"}, {2, true, true, "11011"},    {2, false, false, "11100"},
        {2, false, true, "00011"}, {-1, false, false, "00000"}, {9, true, true, "11111"}};
    for (const auto& [index, onlyOne, reversed, expected] : cases) {
        BehaviourExtension::ToggleItems(items, index, onlyOne, reversed);
        std::string states;
        for (const Ref<Marker>& item : items)
            states += SceneObjectUtil::GetActive(item) ? '1' : '0';
        EXPECT_EQ(states, expected);
    }
}

TEST_F(SceneObjectsTest, TransformsToggleByTheirStateInTheScene) {
    const Marker& marker = child.Add<Marker>();
    // The child is already active, so this gives no notice. Flush then switches it off and on,
    // which adds "-+" to the "+" from adding the component.
    SceneObjectExtension::ToggleActive(child, true);
    TransformExtension::Flush(child.transform());
    EXPECT_EQ(marker.notices, "+-+");

    SceneObjectExtension::ToggleActive(root);
    TransformExtension::ToggleActive(child.transform(), false);
    TransformExtension::ToggleActive(child.transform());
    // The child's own flag is on again, but its parent is off, so in the scene it stays inactive.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(SceneObjectUtil::GetActive(child));
    SceneObjectExtension::ToggleActive(marker, false);
    EXPECT_FALSE(child.activeSelf());
}

TEST_F(SceneObjectsTest, SearchesSkipWhatIsInactiveBelowTheObject) {
    using namespace SceneObjectExtension;
    SceneObject& direct = root.AddChild("C");
    // Inactive, and named like the grandchild, to tell apart which searches pass it over.
    direct.SetActive(false);
    direct.Add<Marker>();
    auto& deep = grandchild.Add<Marker>();
    auto& own = GetOrAddComponent<Marker>(root);
    root.tag = child.tag = grandchild.tag = "pot";

    EXPECT_EQ(GetFullName(deep), "A/B/C");
    // Searching by name finds inactive objects too, and prefers the direct child to the object of
    // that name below B, although B was added earlier.
    EXPECT_EQ(FindSceneObject(root, "C"), &direct);
    EXPECT_THAT(GetAll<Marker>(root), ElementsAre(&own, &deep));
    EXPECT_EQ(GetFirst<Marker>(root, [&](Marker& each) { return &each != &own; }), &deep);
    EXPECT_EQ(Get<Marker>(child, true), &own);
    // Neither the starting object nor the tagged grandchild below a match is returned.
    EXPECT_THAT(Finder::GetTransformWithTag("pot", &root.transform()),
                ElementsAre(&child.transform()));
    SetLayer(root, 5);
    EXPECT_EQ(grandchild.layer, 5);
    // The inactive branch keeps its layer.
    EXPECT_EQ(direct.layer, 0);

    root.SetActive(false);
    // The object asked is searched even when it is inactive itself, but what lies below it is now
    // inactive in the scene and is skipped.
    EXPECT_THAT(GetAll<Marker>(root), ElementsAre(&own));
    EXPECT_EQ(GetFirst<Marker>(child), nullptr);
    EXPECT_EQ(Get<Marker>(child, true), nullptr);
    // The second flag lets the search through the parents accept inactive objects.
    EXPECT_EQ(Get<Marker>(child, true, true), &own);
    SafeDestroyComponent<Marker>(root);
    EXPECT_FALSE(Has<Marker>(root));
}

TEST_F(SceneObjectsTest, TransformFiguresComeOut) {
    using namespace TransformExtension;
    const auto expectNear = [](Vec3 actual, Vec3 expected) {
        EXPECT_LT(glm::distance(actual, expected), 1e-3);
    };
    Transform& tf = child.transform();
    root.transform().SetLocalPosition({10, 0, 0});
    SetPositionX(tf, 11);
    AddLocalPositionY(tf, 2);
    // The pivot is in the parent's space. The position (1, 2, 0) is 1 above it, and this distance
    // grows with the x scale from 1 to 3, which gives y = 1 + 3 = 4.
    ScaleAround(tf, {1, 1, 0}, {3, 1, 1});
    expectNear(tf.localPosition(), {1, 4, 0});

    child.Add<BoxCollider>().center = {1, 0, 0};
    child.Add<SphereCollider>().center = {0, 0, 1};
    // The sphere's center is used, although the box was added first.
    expectNear(GetCenterPosition(tf), {11, 4, 1});

    // A target 0.3 away is too close to turn to and leaves the view straight ahead, while at 0.4
    // the rotation follows it, also straight up.
    for (const Vec3& way : {Vec3(1, 0, 0), Vec3(0, 1, 0)}) {
        expectNear(LookRotation(tf, tf.position() + 0.3F * way) * Vec3(0, 0, 1), {0, 0, 1});
        expectNear(LookRotation(tf, tf.position() + 0.4F * way) * Vec3(0, 0, 1), way);
    }
    tf.SetEulerAngles({350, 10, 0});
    SetRotationY(tf, 90);
    // Compares directions instead of angles, because different Euler angles can describe the same
    // rotation. The tilt of 350 must survive the change of y.
    expectNear(tf.forward(), RotationFromEuler({350, 90, 0}) * Vec3(0, 0, 1));
}

}  // namespace
}  // namespace Tarvo
