/*
 * Covers finding members by name at run time, finding scene objects by tag, and the settings of an
 * editor button. For the look-ups, small classes register their fields and properties in
 * ListMembers, and the tests then read them through flags, types and dotted paths. The tag tests
 * depend on whether tag data was provided first. The button test goes through the constructor
 * overloads.
 */
#include "core/editor/markers.h"
#include "core/editor/polygon_collider_optimizer.h"
#include "core/members/member_lookup.h"
#include "core/resources/tag_data.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using namespace ObjectExtension;
using testing::ElementsAre;
using testing::ThrowsMessage;
using Tags = EngineTest;

struct Hat {
    // The text is too long for the inline buffer of common string implementations. Reading it
    // after a temporary Hat is destroyed would therefore touch freed memory.
    std::string color = "a white that needs room on the heap";
};

// The virtual destructor makes the type polymorphic, so the dynamic type behind a Person pointer
// can be found: the path "friend.spareHat" needs the Chef.
struct Person {
    virtual ~Person() = default;
    int age = 40;
    std::shared_ptr<Person> friendOf;
};

// Person is the second base, so its part usually starts at another address than the Chef, and a
// look-up has to adjust the pointer.
class Chef : public Hat, public Person {
public:
    static inline int count = 37;

    // Must run before the first look-up. The fixture's constructor calls it for each test, so
    // registering the same members again has to be harmless. "rank" is both a private int field
    // and a public float property, which lets the tests tell kind and access apart.
    static void ListMembers() {
        MembersOf<Hat>().Field("color", &Hat::color);
        MembersOf<Person>().Field("age", &Person::age).Field("friend", &Person::friendOf);
        MembersOf<Chef>()
            .Base<Person>()
            .Field("rank", &Chef::rank_, LookupFlags::NonPublic)
            .Field("count", &count)
            .Property("rank", [](const Chef&) { return 0.5F; })
            .Property("spareHat", &Chef::SpareHat)
            .Property("secret", [](const Chef&) -> int { throw std::domain_error("no"); });
    }

    // Returns by value, so a path through this property continues inside a temporary.
    Hat SpareHat() const { return {}; }

private:
    int rank_ = 3;
};

class MemberLookup : public testing::Test {
protected:
    MemberLookup() { Chef::ListMembers(); }

    Chef chef;
};

TEST_F(MemberLookup, HeedsKindScopeAndAccess) {
    // Without flags the private field is found first. With Instance and Public alone it is passed
    // over and the property answers.
    EXPECT_EQ(GetFieldOrProperty<int>(chef, "rank"), 3);
    EXPECT_EQ(GetProperty<float>(chef, "rank"), 0.5F);
    EXPECT_EQ(GetFieldOrProperty<float>(chef, "rank", LookupFlags::Instance | LookupFlags::Public),
              0.5F);
    EXPECT_EQ(GetField<int>(chef, "count", LookupFlags::Static | LookupFlags::Public), 37);
    // The default flags do not cover static members, so "count" is found just when Static is
    // given, as above.
    EXPECT_THAT([&] { GetField(chef, "count"); },
                ThrowsMessage<FieldNotFoundException>(
                    "Couldn't find a field with the name of 'count' inside of the object 'Chef'"));
    EXPECT_THROW(GetProperty(chef, "age"), PropertyNotFoundException);
    // The name settles on the int field before the type is compared; the float property of the
    // same name is not tried next.
    EXPECT_THROW(GetFieldOrProperty<float>(chef, "rank"), InvalidCastError);
    // An exception thrown by the getter reaches the caller with its own type.
    EXPECT_THROW(GetFieldOrProperty(chef, "secret"), std::domain_error);
}

TEST_F(MemberLookup, FollowsPathsThroughPointersBasesAndTemporaries) {
    EXPECT_EQ(GetField<std::shared_ptr<Person>>(chef, "friend"), nullptr);
    // Reading a null pointer as the last step is fine, but stepping through it is an error.
    EXPECT_THROW(GetNestedObject(chef, "friend.age"), std::invalid_argument);

    chef.friendOf = std::make_shared<Chef>();
    // Differs from the default of 40, so the result below must come from the friend and not from
    // the chef.
    chef.friendOf->age = 25;
    EXPECT_EQ(GetNestedObject<int>(&chef, "friend.age"), 25);
    EXPECT_EQ(GetField<std::shared_ptr<Person>>(chef, "friend"), chef.friendOf);
    EXPECT_EQ(GetField(chef, "friend").As<Person>(), chef.friendOf.get());
    EXPECT_EQ(GetNestedObject<std::string>(chef, "friend.spareHat.color"), Hat().color);
    EXPECT_THROW(GetNestedObject(chef, "friend..age"), PropertyOrFieldNotFoundException);
}

TEST_F(Tags, FindOnlyActiveObjectsOfListedTagsInTheOrderAsked) {
    // "Lid" is deliberately not among the provided tags, so the object carrying it is not found,
    // although the query names it.
    TagData::Provide([](TagData& data) { TagData::EditorHelper(data).UpdateTags({"Pot", "Pan"}); });
    std::vector<SceneObject*> made;
    for (const char* tag : {"Pot", "Pan", "Lid", "Pot"}) {
        made.push_back(&SceneObject::Create("thing"));
        made.back()->tag = tag;
    }
    made[3]->SetActive(false);
    // Pan precedes Pot as in the query, although Pot was created first. The second Pot is missing
    // because it is inactive.
    EXPECT_THAT(TagExtension::FindObjectsWithTags({"Pan", "Lid", "Pot"}),
                ElementsAre(made[1], made[0]));
}

TEST_F(Tags, NoneIsValidWithoutTheAsset) {
    EXPECT_FALSE(TagData::Tags() || TagData::IsValidTag("Player"));
    EXPECT_TRUE(TagData::IsDefaultEngineTag("Player"));
    EXPECT_FALSE(TagData::IsDefaultEngineTag("Root") || TagData::IsDefaultEngineTag("untagged"));
}

TEST(EditorMarkers, AButtonKeepsTheZeroValueOfWhatIsNotGiven) {
    using Expose = ExposeMethodInEditorAttribute;
    using enum Expose::Mode;
    using enum Expose::Spacing;
    // Every combination of given and omitted arguments is compared with all three fields, so an
    // argument that lands in the wrong field shows up.
    const std::tuple<Expose, std::string, Expose::Mode, Expose::Spacing> cases[] = {
        {Expose(), "", AlwaysEnabled, None},
        {Expose("Cook"), "Cook", AlwaysEnabled, None},
        {Expose(EnabledInPlayMode), "", EnabledInPlayMode, None},
        {Expose(After), "", AlwaysEnabled, After},
        {Expose("Cook", DisabledInPlayMode), "Cook", DisabledInPlayMode, None},
        {Expose("Cook", Before), "Cook", AlwaysEnabled, Before},
        {Expose("Cook", EnabledInPlayMode, After), "Cook", EnabledInPlayMode, After}};
    for (const auto& [button, name, mode, spacing] : cases) {
        EXPECT_EQ(button.name, name);
        EXPECT_EQ(button.mode, mode) << name;
        EXPECT_EQ(button.spacing, spacing) << name;
    }
}

}  // namespace
}  // namespace Tarvo
