/*
 * Builds the two figures behind the counter, with their speech bubbles and animation clips, and
 * hands them to the environment. Clips find the objects they move by path below the object given
 * to Animate, so the builders and the clips share the names declared first. Each builder creates
 * the objects, fills the fields of its component, attaches the clips and then registers the
 * component. The chef's clips run on his place itself, the guest's on a layer inside it.
 */
#include "content/board/characters.h"

#include "board/environment/game_environment.h"
#include "board/environment/goal_unit.h"
#include "board/environment/next_unit.h"
#include "content/board/layout.h"
#include "content/theme/text_styles.h"
#include "content/theme/world_builder.h"
#include "scene/animation/animation_end_listener.h"
#include "storage/game/game_data.h"

namespace Tarvo {
namespace {

// These are both object names and clip paths. Renaming or regrouping an object without its path
// leaves the clip without a target.
constexpr char BODY[] = "Body";
constexpr char BUBBLE[] = "Bubble";
constexpr char DISH[] = "Bubble/Dish";
constexpr char HEART[] = "icon_heart";
constexpr char HUFF[] = "particle_puff";

constexpr Vec2 UPRIGHT{1, 1};
constexpr float LEFT = -1;
constexpr float RIGHT = 1;
/// The figures reach this far down behind the counter, so that no gap opens when they lean.
constexpr float SUNK = 10;

Vec2 PlaceAt(float side) {
    return {side * 268, KitchenLayout::COUNTER_TOP};
}

SpriteRenderer& Figure(const WorldBuilder& place, const std::string& sprite) {
    // The clips stretch, turn and shift the outer group, while the inner one holds the sinking and
    // the 0.86 scale, so neither overwrites the other.
    return place.Group(BODY).Group("Figure", {0, -SUNK}, 0.86F).Standing(sprite);
}

/// A speech bubble towards the middle of the kitchen. Returns the cell in it that holds a dish.
WorldBuilder Bubble(const WorldBuilder& place, float side, std::string_view caption) {
    // The side mirrors everything: for LEFT the bubble stands 160 to the right of the figure, and
    // its tail sits at -69, just past the bubble's edge at -62, on the figure's side.
    const WorldBuilder bubble = place.Group(BUBBLE, {-side * 160, 76});
    bubble.Sprite("bubble", {}, {124, 144});
    bubble.Sprite("bubble_tail", {side * 69, 0}).transform().SetLocalEulerAngles({0, 0, side * 90});
    bubble.Line(caption, {0, 48}, TextStyles::Body(22), 96);
    // Two nested groups, because Serve scales the dish up to 1, which would undo the 0.84 if both
    // were one object.
    return bubble.Group("Dish", {0, -13}).Group("Cell", {}, 0.84F);
}

AnimationClip Breathe(std::string name, float seconds) {
    // The last key equals the first, so the loop closes without a jump.
    return AnimationClip(std::move(name), WrapMode::Loop)
        .Stretch(BODY, {{0, UPRIGHT},
                        {seconds / 2, {0.99F, 1.03F}, Ease::InOutSine},
                        {seconds, UPRIGHT, Ease::InOutSine}});
}

/// The figure crouches, shoots up and settles; it never leaves the counter.
Curve<Vec2> Bounce(float seconds, float height) {
    // What the body gains in height it loses by half in width. A bounce of 0.5 s and 0.12 crouches
    // at 0.1 s, peaks at 0.275 s with 0.94 by 1.12, and is upright again at 0.5 s.
    return {{0, UPRIGHT},
            {seconds * 0.2F, {1.05F, 0.92F}, Ease::OutQuad},
            {seconds * 0.55F, {1 - height / 2, 1 + height}, Ease::OutQuad},
            {seconds, UPRIGHT, Ease::InOutSine}};
}

AnimationClip Cheer(std::string name) {
    // One sway to each side takes the same 0.5 s as the bounce, so both curves come back to rest
    // together when the clip loops.
    return AnimationClip(std::move(name), WrapMode::Loop)
        .Stretch(BODY, Bounce(0.5F, 0.12F))
        .Rotate(BODY, {{0, 0},
                       {0.125F, 4, Ease::OutSine},
                       {0.375F, -4, Ease::InOutSine},
                       {0.5F, 0, Ease::InSine}});
}

AnimationClip Serve() {
    return AnimationClip(NextUnit::ANIM_STATE_WORK)
        .Stretch(BODY, Bounce(0.36F, 0.05F))
        .Rotate(BODY, {{0, 0}, {0.12F, -6, Ease::OutQuad}, {0.36F, 0, Ease::InOutSine}})
        .Scale(DISH, {{0, 0.3F}, {0.24F, 1, Ease::OutBack}});
}

/// Lets a hidden sign rise beside the guest's head and vanish.
AnimationClip WithSign(AnimationClip clip, const char* sign, float seconds) {
    // The sign grows for the first 0.2 s and fades for the last 0.2 s, so a duration below 0.4 s
    // would make the two overlap. With 0.5 s it stands in full for 0.1 s.
    return clip.Activate(sign, {{0, true}, {seconds, false}})
        .Scale(sign, {{0, 0}, {0.2F, 1, Ease::OutBack}})
        .MoveY(sign, {{0, 1.1F}, {seconds, 1.5F, Ease::OutQuad}})
        .Fade(sign, {{seconds - 0.2F, 1}, {seconds, 0}});
}

AnimationClip Delight() {
    return WithSign(AnimationClip(GoalUnit::ANIM_STATE_GOOD).Stretch(BODY, Bounce(0.45F, 0.12F)),
                    HEART, 0.75F);
}

AnimationClip Huff() {
    return WithSign(AnimationClip(GoalUnit::ANIM_STATE_BAD)
                        .Stretch(BODY, {{0, UPRIGHT},
                                        {0.12F, {1.02F, 0.95F}, Ease::OutQuad},
                                        {0.5F, UPRIGHT, Ease::InOutSine}})
                        .Rotate(BODY, {{0, 0}, {0.1F, 3}, {0.22F, -3}, {0.34F, 2}, {0.46F, 0}}),
                    HUFF, 0.5F);
}

/// The bobbing of three steps.
Curve<Vec2> Steps() {
    constexpr float STEP_SECONDS = 0.16F;
    Curve<Vec2> steps{{0, UPRIGHT}};
    // Each step dips halfway and ends upright: the dips come at 0.08, 0.24 and 0.4 s, and the last
    // step ends at 0.48 s.
    for (const float step : {1.0F, 2.0F, 3.0F}) {
        steps.Add({(step - 0.5F) * STEP_SECONDS, {1.02F, 0.94F}, Ease::InOutSine});
        steps.Add({step * STEP_SECONDS, UPRIGHT, Ease::InOutSine});
    }
    return steps;
}

AnimationClip Arrive() {
    // The walk in from the right ends at 0.48 s, together with the last of the steps. The bubble
    // begins to open at 0.35 s, shortly before the guest stands still. The empty path fades the
    // animated object itself.
    return AnimationClip(GoalUnit::ANIM_STATE_APPEAR)
        .MoveX(BODY, {{0, 1.8F}, {0.48F, 0, Ease::OutQuad}})
        .Stretch(BODY, Steps())
        .Fade("", {{0, 0}, {0.15F, 1}})
        .Scale(BUBBLE, {{0.35F, 0}, {0.6F, 1, Ease::OutBack}});
}

AnimationClip Leave() {
    // The bubble closes within 0.22 s, while the guest is only setting off, and the fade covers
    // just the last 0.15 s of the walk.
    return AnimationClip(GoalUnit::ANIM_STATE_CLEAR_END)
        .MoveX(BODY, {{0.1F, 0}, {0.55F, 1.8F, Ease::InQuad}})
        .Stretch(BODY, Steps())
        .Fade("", {{0.4F, 1}, {0.55F, 0}})
        .Scale(BUBBLE, {{0, 1}, {0.22F, 0, Ease::InBack}});
}

}  // namespace

void BuildChef(const WorldBuilder& room, GameEnvironment& env) {
    const WorldBuilder place = room.Group("Chef", PlaceAt(LEFT));
    auto& chef = place.object().Add<NextUnit>();
    chef.sprChef = Figure(place, GameData::GetIngameChefSpriteName(0));

    const WorldBuilder cell = Bubble(place, LEFT, "@board.next");
    chef.widBackground = place.object().FindChild(BUBBLE);
    // Every kind of unit gets its picture in this one cell, one on top of another. HideNext is
    // called once all their fields are filled.
    const WorldBuilder block = cell.Group("Block");
    const auto [shadow, face, number] = block.Crate();
    chef.widBlock = block.object();
    chef.sprBlockShadow = shadow;
    chef.sprBlockFace = face;
    chef.lblBlockLevel = number;
    const WorldBuilder coin = cell.Group("Coin");
    chef.widCoin = coin.object();
    chef.lblCoinLevel = coin.Coin();
    chef.widChest = cell.Sprite("Crate_Chest").object();
    chef.widBomb = cell.Sprite("Crate_Bomb").object();
    chef.widLevelUp = cell.Sprite("Crate_LevelUp").object();
    chef.widLevelUpTop = cell.Sprite("Crate_LevelUpTop").object();
    chef.HideNext(true);

    chef.animChef = Animate(place.object(), {Breathe(NextUnit::ANIM_STATE_IDLE, 2.6F), Serve(),
                                             Cheer(NextUnit::ANIM_STATE_CLEAR)});
    chef.animChef->anim->playAutomatically = true;
    env.nextUnit = chef;
    // Hangs from the place and not from the body, so the chef's bouncing does not shift the point
    // where units spawn.
    env.widPivotSpawn = place.Group("Hand", {70, 30}).object().transform();
}

void BuildGuest(const WorldBuilder& room, GameEnvironment& env) {
    const WorldBuilder place = room.Group("Goal", PlaceAt(RIGHT));
    auto& guest = place.object().Add<GoalUnit>();
    // The clips move and fade this layer, while the component sits on the place around it, which
    // starts out inactive.
    const WorldBuilder visitor = place.Layer("Guest");
    guest.sprGuest = Figure(visitor, GameData::GetIngameGuestSpriteName(1));

    const WorldBuilder cell = Bubble(visitor, RIGHT, "@board.goal");
    const auto [shadow, face, number] = cell.Crate();
    shadow.object().SetActive(false);
    guest.sprBlockFace = face;
    guest.lblLevel = number;
    // Both signs start hidden; the clips made by WithSign switch them on and off again.
    visitor.Sprite(HEART, {-66, 0}, Vec2(56)).object().SetActive(false);
    visitor.Shape(HUFF, Palette::FADED_INK, {-66, 0}, Vec2(40)).object().SetActive(false);

    guest.animGuest = Animate(
        visitor.object(), {Breathe(GoalUnit::ANIM_STATE_IDLE, 3.1F), Arrive(), Delight(), Huff(),
                           WithSign(Cheer(GoalUnit::ANIM_STATE_CLEAR), HEART, 0.5F), Leave()});
    guest.animGuest->anim->playAutomatically = true;
    env.goalUnit = guest;
    env.goalUnitPivot = cell.object().transform();
    place.object().SetActive(false);
}

}  // namespace Tarvo
