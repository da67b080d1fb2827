#include "board/effects/vfx_ui_clear.h"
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
        SceneObject& root = overlay.AddChild("Clear");
        auto& effect = root.Add<VfxUIClear>();
        effect.widPhase1 = root.AddChild("Rise");
        effect.pivotPhase1 = effect.widPhase1->transform();
        effect.tweenPhase1 = effect.widPhase1->Add<TweenPosition>();
        effect.widPhase2 = root.AddChild("Serve");
        effect.pivotPhase2 = effect.widPhase2->transform();
        effect.tweenPhase2 = effect.widPhase2->Add<TweenPosition>();
        effect.tweenPhase2s = effect.tweenPhase2;
        effect.lblScore = root.AddChild("Score").Add<LabelWidget>();
        return effect;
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

        RunSeconds(1.5F);
        EXPECT_EQ(heard, callbackTime == Phase1End ? "finished " : "");
        EXPECT_TRUE(effect->widPhase2->activeSelf());

        RunSeconds(1);
        EXPECT_EQ(heard, "finished destroyed");
        EXPECT_FALSE(effect);
    }
    EXPECT_TRUE(GameData::instance().IsFirstClear());
}

}  // namespace
}  // namespace Tarvo
