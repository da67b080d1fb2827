/*
 * Plays the clear effect once for either callback time, and checks its texts, when it reports and
 * that it destroys itself. `BuildEffect` gives it a fresh overlay with a `WidgetRoot`. Both
 * callbacks append to one string, so their order is checked along with their number.
 */
#include "board/effects/vfx_ui_clear.h"
#include "core/resources/template_util.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/tweeners/transform_tweeners.h"
#include "engine/widgets/widget_root.h"
#include "kitchen_test.h"
#include "storage/game/game_data.h"

namespace Tarvo {
namespace {

class ClearEffectTest : public KitchenTest {
protected:
    static VfxUIClear& BuildEffect() {
        SceneObject& overlay =
            Template("Overlay", [](SceneObject& root) { root.Add<WidgetRoot>(); }).Instantiate();
        return *TemplateUtil::Load(VfxUIClear::TEMPLATE_PATH)
                    .Instantiate(&overlay)
                    .Get<VfxUIClear>();
    }
};

TEST_F(ClearEffectTest, ReportsAfterTheChosenPhaseAndThenDestroysItself) {
    using enum VfxUIClear::CallbackTime;
    for (const auto callbackTime : {Phase1End, Phase2End}) {
        const Ref<VfxUIClear> effect = BuildEffect();
        effect->callbackTime = callbackTime;
        std::string heard;
        effect->Init(
            6, Place(0, 6).transform(), *env.goalUnitPivot, 1234, [&] { heard += "finished "; },
            [&] { heard += "destroyed"; });
        EXPECT_EQ(effect->lblScore->text(), "+1,234");
        ASSERT_EQ(effect->lblLevel.size(), 2U);
        // Level 6 shows as 2 to the 6th, 64.
        for (const auto& level : effect->lblLevel) EXPECT_EQ(level->text(), "64");

        RunSeconds(0.8F);
        // 0.8 s must lie between the ends of the two phases, so only the first choice has reported
        // by now.
        EXPECT_EQ(heard, callbackTime == Phase1End ? "finished " : "");
        EXPECT_TRUE(effect->widPhase2->activeSelf());

        RunSeconds(1);
        EXPECT_EQ(heard, "finished destroyed");
        // The `Ref` turns false once its object is destroyed.
        EXPECT_FALSE(effect);
    }
    EXPECT_TRUE(GameData::instance().IsFirstClear());
}

}  // namespace
}  // namespace Tarvo
