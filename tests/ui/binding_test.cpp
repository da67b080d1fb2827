/*
 * Tests how bindings carry values published under a key to labels, counters, bars, sprites,
 * buttons and whole objects. A test sets up its binding while the object is inactive, then
 * switches the object on, which makes the binding take up the current value, and publishes more.
 * Warnings are taken from the log where a test expects them.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/localization.h"
#include "engine/widgets/sprite_widget.h"
#include "storage/context/data_context.h"
#include "support/widget_test.h"
#include "ui/binding/binding_infos.h"
#include "ui/binding/flag_bindings.h"
#include "ui/binding/value_bindings.h"
#include "ui/tweens/bar_tweeners.h"
#include "ui/tweens/tween_label_counter.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Context : public DataContextOf<Context> {};

/// An object with a label, which is switched off until its components are set up.
class BindingTest : public WidgetTest {
protected:
    BindingTest() { object.SetActive(false); }

    static void Publish(const DataValue& value) {
        // Puts a new data object under the key each time, so a binding has to follow the key and
        // not the object it first found.
        Context::instance().AddData("KEY", std::make_shared<PropertyData>(value));
    }

    template <class T>
    T& Bind() {
        T& binding = object.Add<T>();
        binding.dataTypeKey = "KEY";
        binding.onChanged().AddListener([this] { ++changes; });
        return binding;
    }

    SceneObject& object = root.AddChild("bound");
    LabelWidget& label = object.Add<LabelWidget>();
    int changes = 0;
};

TEST_F(BindingTest, ALabelWaitsForItsKeyAndCatchesUpOnWhatItMissed) {
    Localization::SetLoader([] { return "key\ten\tde\n@coins\t{0} coins\t{0} Taler"; });
    auto& binding = Bind<BindUILabel>();
    binding.uiLabel = label;
    binding.format = "@coins";
    object.SetActive(true);
    RunFrames(2);
    // Two frames have run before this test asks for the context, and two more run before it
    // publishes under the key.
    Context::instance();
    RunFrames(2);
    Publish(1200);
    RunFrames();
    EXPECT_EQ(label.text(), "1200 coins");

    object.SetActive(false);
    Publish(7);
    EXPECT_EQ(changes, 1);
    object.SetActive(true);
    // The text must change with the language alone, without a new value.
    Localization::SetLanguage("de");
    EXPECT_EQ(label.text(), "7 Taler");
}

TEST_F(BindingTest, ALiveBindingIsSubscribedOnceAndNotAfterItsEnd) {
    Publish(true);
    auto& binding = Bind<BindObjectToggle>();
    binding.go = object;
    // Reversed, true hides the object and so disables the binding on it; only by staying live can
    // the binding hear the false that shows it again.
    binding.reversed = binding.keepLiveOnDisabled = true;
    object.SetActive(true);
    for (const bool hidden : {false, true, false}) {
        Publish(hidden);
        EXPECT_EQ(object.activeSelf(), !hidden);
    }
    changes = 0;
    Publish(true);
    // A count of 2 would mean that switching the object off and on had subscribed the binding
    // again.
    EXPECT_EQ(changes, 1);
    object.DestroyNow();
    RunFrames();
    Publish(false);
    EXPECT_EQ(changes, 1);
}

TEST_F(BindingTest, CountersAndBarsJumpAtFirstAndRunAfterwards) {
    Publish(100);
    auto& binding = Bind<BindUILabel>();
    binding.tweenLabel = object.Add<TweenLabelCounter>();
    binding.amountPerDuration = 10;
    object.SetActive(true);
    EXPECT_EQ(label.text(), "100");
    Publish(105);
    // A step of 5 at 10 per second takes half a second; halfway, 102.5 shows as 103.
    EXPECT_FLOAT_EQ(binding.tweenLabel->duration, 0.5f);
    RunSeconds(0.25);
    EXPECT_EQ(label.text(), "103");
    // The comma keeps this from converting, so it is warned of and the run to 105 goes on to its
    // end.
    Publish("1,000");
    RunSeconds(1);
    EXPECT_EQ(label.text(), "105");
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("1,000")));

    object.SetActive(false);
    // Removed so that the label's binding does not react to the bar's values under the same key.
    binding.DestroyNow();
    Publish(0.25f);
    auto& progress = Bind<BindUIProgressBar>();
    progress.uiProgress = object.Add<ProgressBar>();
    progress.tweenProgress = object.Add<TweenProgressBar>();
    progress.reversed = true;
    object.SetActive(true);
    // Reversed, 0.25 shows as 1 - 0.25.
    EXPECT_EQ(progress.uiProgress->value(), 0.75f);
    // The run's factor sets out at the bar's value, so a second's run from 0.75 has a quarter of
    // a second left.
    Publish(1.7);
    RunSeconds(0.1);
    // The bar runs to 0, as 1.7 is beyond full and reversed. After 0.1 seconds the factor is 0.85,
    // which leaves 0.75 * 0.15 = 0.1125.
    EXPECT_NEAR(progress.uiProgress->value(), 0.1125, 0.02);
    RunSeconds(0.2);
    EXPECT_EQ(progress.uiProgress->value(), 0);
}

TEST_F(BindingTest, ASpriteIsNamedByItsFormat) {
    RegisterAtlas({"chef_007"});
    Publish(7);
    auto& binding = Bind<BindUISprite>();
    binding.uiSprite = object.Add<SpriteWidget>();
    binding.uiSprite->SetSprite("test", "");
    binding.format = "chef_{0:000}";
    object.SetActive(true);
    Publish(8);
    // 8 would give "chef_008", which the atlas lacks, so the sprite keeps its name.
    EXPECT_EQ(binding.uiSprite->spriteName(), "chef_007");
}

TEST_F(BindingTest, BadValuesAndMissingWidgetsAreWarnedOf) {
    Publish("maybe");
    auto& binding = Bind<BindUIButton>();
    binding.uiButton = object.Add<Button>();
    object.SetActive(true);
    // The default, false, disables the button but leaves its object active.
    EXPECT_FALSE(binding.uiButton->isEnabled());
    EXPECT_TRUE(object.activeSelf());
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre("[TARVO::DataSetterOf<T>] OnValueChanged:: Couldn't convert new value "
                            "'maybe' to type 'bool', using default value: False"));
    binding.uiButton->DestroyNow();
    Publish(true);
    // This value converts, so the one warning comes from the missing button.
    EXPECT_EQ(log.TakeWarnings().size(), 1u);
}

}  // namespace
}  // namespace Tarvo
