/*
 * Drives the real kitchen's `GameEnvironment` with its guest, chef, ghost and effects, then reads
 * back widgets, clips and pool counts. `KitchenTest` builds the scene first; `EnvironmentTest`
 * then adds an overlay, whose transform the tests hand to the UI effects. Most tests follow one
 * pattern: set a state, run frames or seconds, and check what is shown or has been reported.
 */
#include "board/environment/goal_unit.h"
#include "board/environment/next_unit.h"
#include "core/pools/object_pool.h"
#include "engine/text/world_label.h"
#include "engine/widgets/widget_root.h"
#include "kitchen_test.h"
#include "scene/animation/animation_end_listener.h"
#include "ui/util/ui_span.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;

class EnvironmentTest : public KitchenTest {
protected:
    EnvironmentTest() { overlay.Add<WidgetRoot>(); }

    // Resets first, so `count` is the whole combo and not an addition to the previous one.
    void SetCombo(int count) {
        env.ResetCombo();
        for (int i = 0; i < count; ++i) env.IncrCombo();
    }

    void RunChestTimer(double seconds) {
        // The frames add up as the game's clock adds them.
        // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
        for (double time = 0; time < seconds; time += FRAME) {
            RunFrames();
            env.UpdateChestTime();
        }
    }

    SceneObject& overlay = SceneObject::Create("Overlay");
};

TEST_F(EnvironmentTest, TurnsPlacesIntoCells) {
    // Halfway between two columns counts as the lower one: 2.5 gives 2 and 2.51 gives 3. Left of
    // the board the answer is -1, even for -0.2, which is nearest to column 0.
    for (const auto& [x, column] : {std::pair{2.5F, 2}, {2.51F, 3}, {0.49F, 0}, {-0.2F, -1}}) {
        EXPECT_EQ(env.GetGridX(x), column) << x;
    }
    // Heights grow upwards and rows downwards, so height 0 is row 6. Height 5.2 is 0.8 rows below
    // the top row: row 1 when rounded, row 0 when the flag asks for the row being left.
    EXPECT_EQ(env.GetGridY(0, false), 6);
    EXPECT_EQ(env.GetGridY(5.2F, false), 1);
    EXPECT_EQ(env.GetGridY(5.2F, true), 0);
    const auto rows = [&](float y, int gridY) {
        const GameEnvironment::OverlapRows overlap = env.GetOverlapGridY(y, gridY);
        return std::vector(overlap.begin(), overlap.end());
    };
    // Row 3 rests at height 3. At 3.45 the unit reaches far enough into row 2 to overlap it, at
    // 3.3 it does not.
    EXPECT_THAT(rows(3.45F, 3), ElementsAre(3, 2));
    EXPECT_THAT(rows(3.3F, 3), ElementsAre(3));
}

TEST_F(EnvironmentTest, CombosBuildInSoundSizeAndReward) {
    struct Case {
        int count;
        std::string sound;
        int size;
        int reward;
        bool levelUpTop;
    };
    std::pair<int, bool> earned;
    // `CanSpawnLevelUpTop` is asked inside the callback, because `UpdateCombo` has set the combo
    // back to 0 by the time it returns.
    env.onCombo().AddListener([&](int level) { earned = {level, env.CanSpawnLevelUpTop()}; });
    // The reward is the count less 2, from 3 upwards: 5 earns 3 and 22 earns 20. The sound stops
    // at 15 and the size at 3.
    for (const Case& each :
         {Case{0, "SFX_merge01", 1, 0, false}, Case{2, "SFX_merge02", 2, 0, false},
          Case{3, "SFX_merge03", 3, 1, false}, Case{5, "SFX_merge05", 3, 3, true},
          Case{22, "SFX_merge15", 3, 20, true}}) {
        SCOPED_TRACE(each.count);
        SetCombo(each.count);
        EXPECT_EQ(env.GetComboSFX(), each.sound);
        EXPECT_EQ(env.GetComboVFX(), each.size);
        // Cleared so that a case without a reward cannot pass or fail on the result of the case
        // before it.
        earned = {};
        env.UpdateCombo();
        EXPECT_EQ(earned, std::pair(each.reward, each.levelUpTop));
        EXPECT_EQ(env.GetCombo(), 0);
    }
}

TEST_F(EnvironmentTest, TheChestTimerRingsOnceAndTriesAgainAfterBadLuck) {
    int chests = 0;
    env.onChest().AddListener([&] { ++chests; });
    env.chestDuration = 1;
    env.chestDurationNext = 2;
    env.StartChestTime(false);
    // 1.5 s is past `chestDuration` but short of `chestDurationNext`, and a start with false must
    // not have rung by then.
    RunChestTimer(1.5);
    EXPECT_EQ(chests, 0);

    env.chestProb = 0;
    env.StartChestTime(true);
    RunChestTimer(1.5);
    env.chestProb = 1;
    // The draw at 1 s failed, so the next is due 2 s later, at 3 s. Only 2.8 s have passed here.
    RunChestTimer(1.3);
    EXPECT_EQ(chests, 0);
    RunChestTimer(4);
    // 6.8 s in, a timer that kept ringing every 2 s would have rung again at 5 s.
    EXPECT_EQ(chests, 1);
}

TEST_F(EnvironmentTest, TheDeadAlertTakesOverFromTheDangerAlert) {
    const auto shown = [this] {
        return std::pair(env.widDanger->activeSelf(), env.widDead->activeSelf());
    };
    env.ToggleAlert(true, false);
    EXPECT_EQ(shown(), std::pair(true, false));
    env.ToggleAlert(true, true);
    EXPECT_EQ(shown(), std::pair(false, true));
    env.ToggleArrows(true);
    EXPECT_EQ(shown(), std::pair(false, false));
}

TEST_F(EnvironmentTest, AServedGuestIgnoresTheBoardUntilTheNextHasCome) {
    const Animation& clips = *env.goalUnit->animGuest->anim;
    env.SetGoal(6);
    env.PlayAnim_Clear();
    // The merge must not replace the clear clip, since the served guest is still there.
    env.PlayAnim_Merge();
    EXPECT_TRUE(clips.IsPlaying(GoalUnit::ANIM_STATE_CLEAR));

    // The next guest is brought in only from the callback, after the old one has left.
    env.PlayAnim_ClearEnd([this] { env.PlayAnim_Appear(); });
    RunSeconds(2);
    EXPECT_TRUE(clips.IsPlaying(GoalUnit::ANIM_STATE_IDLE));
    env.PlayAnim_Merge();
    EXPECT_TRUE(clips.IsPlaying(GoalUnit::ANIM_STATE_GOOD));
}

TEST_F(EnvironmentTest, TheChefShowsOneUnitAtATime) {
    const NextUnit& chef = *env.nextUnit;
    env.ShowNextUnit({UnitType::Block, 5});
    // A block shows 2 to the power of its level, here 32 for 5, while a coin shows a plain number.
    EXPECT_EQ(chef.lblBlockLevel->text, "32");
    env.ShowNextUnit({UnitType::Coin, 1});
    EXPECT_EQ(chef.lblCoinLevel->text, "+1");
    EXPECT_FALSE(chef.widBlock->activeInScene());
    env.ShowNextUnit({UnitType::Shuffle});
    EXPECT_FALSE(chef.widCoin->activeInScene());
    EXPECT_TRUE(chef.widBackground->activeInScene());
}

TEST_F(EnvironmentTest, TheGhostStandsOnTopOfACoin) {
    PlaceCoin(3, 6);
    model.currUnit = Place(3, 0);
    model.currUnit->Drop(true);
    kitchen.guide.Init(model);
    kitchen.guide.SetBlock(1);
    kitchen.guide.UpdateGuide();
    EXPECT_TRUE(kitchen.guide.widBlock->object().activeInScene());
    // The canvas takes a height and not a row: the coin fills height 0 of column 3, so the ghost
    // stands at height 1.
    EXPECT_EQ(kitchen.guide.widBlock->position(), env.canvas().ToWorld({3, 1, 0}));
}

TEST_F(EnvironmentTest, EveryEffectEndsByItselfAndCanPlayAgain) {
    using Board = VfxEffectType;
    using Overlay = VfxUIEffectType;
    Transform& target = Place(2, 6).transform();
    // Later rounds get effects that have been used before, so a state left over from an earlier
    // round would show up here.
    for (int round = 0; round < 4; ++round) {
        int ended = 0;
        for (const Board type :
             {Board::Drop, Board::Merge, Board::Coin, Board::Chest, Board::LevelUpTop}) {
            env.SpawnVfxEffect(type, {}, [&] { ++ended; });
        }
        for (const Overlay type : {Overlay::Bomb, Overlay::BombOther, Overlay::LevelUp,
                                   Overlay::Shuffle, Overlay::BoardFull}) {
            env.SpawnVfxUIEffect(type, overlay.transform(), target, [&] { ++ended; });
        }
        env.SpawnScoreEffect(overlay.transform(), 120, target);
        env.SpawnComboTextEffect(overlay.transform(), 3, target);
        env.SpawnComboEffect(overlay.transform());
        RunSeconds(1.5);
        // Five board and five overlay effects report. The score and combo effects take no callback
        // and are covered by the pool count alone, where the one spawned object left is the target
        // unit.
        EXPECT_EQ(ended, 10);
        EXPECT_EQ(ObjectPool::CountAllSpawned(), 1);
    }
}

TEST_F(EnvironmentTest, AnEffectWhoseCallbackFailsStillGoesBackToItsPool) {
    const int live = ObjectPool::CountAllSpawned();
    env.SpawnVfxEffect(VfxEffectType::Drop, {}, [] { throw std::runtime_error("Spilt"); });
    RunSeconds(1.5);
    // The exception must end up in the log without keeping the effect from its pool.
    EXPECT_EQ(ObjectPool::CountAllSpawned(), live);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("Spilt")));
}

TEST_F(EnvironmentTest, ClearingTheItemEffectsSparesTheOthers) {
    Transform& target = Place(2, 6).transform();
    bool hasEnded = false;
    env.SpawnVfxEffect(VfxEffectType::LevelUpTop, {}, [&] { hasEnded = true; });
    env.SpawnVfxUIEffect(VfxUIEffectType::Bomb, overlay.transform(), target,
                         [] { ADD_FAILURE() << "called back"; });
    // Lets both effects get under way, so that a running bomb is cleared and not one still waiting
    // to start.
    RunFrames(5);
    env.ClearVfxGroup(GameEnvironment::ITEM_VFX_GROUP);
    RunSeconds(2);
    EXPECT_TRUE(hasEnded);
    EXPECT_TRUE(host.device().vibrations.empty());
}

TEST_F(EnvironmentTest, TheBoardFitsBetweenTheBarsOfAnyWindow) {
    for (const Vec2i& window : {Vec2i{540, 960}, {540, 1200}, {1920, 1080}, {300, 1400}}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        host.display().Resize(window);
        RunFrames(2);
        // Dividing by the density brings the point to the units of `Screen::designSize`, so the
        // limits below hold for windows of different sizes.
        const auto onScreen = [this](Vec3 cell) {
            return Camera::main()->WorldToScreenPoint(env.canvas().ToWorld(cell)) /
                   Screen::density();
        };
        // Cells are centred on whole numbers, so the outer edges of five columns and seven rows
        // lie half a cell further out.
        const Vec3 bottomLeft = onScreen({-0.5F, -0.5F, 0});
        const Vec3 topRight = onScreen({4.5F, 6.5F, 0});
        EXPECT_GT(bottomLeft.x, 0);
        EXPECT_GT(bottomLeft.y, 130 + UISpan::AD_BANNER.bottom);
        EXPECT_LT(topRight.y, Screen::designSize().y - 280);
        EXPECT_GT(topRight.x - bottomLeft.x, 460);
    }
}

}  // namespace
}  // namespace Tarvo
