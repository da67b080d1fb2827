/*
 * Builds the stage clear popup as three phases that follow one dish: it rises from the board,
 * stays while the player chooses a reward, and is served to the guest. Each phase is a group that
 * starts inactive and has its own copy of the dish at DISH_AT, so the change from one phase to the
 * next looks like a single dish. The panel holds the groups, pivots and tweens, and it decides
 * when a phase shows and where a flight begins or ends.
 */
#include "app/dialogs/stage/panel_stage_clear.h"
#include "content/panels/panels.h"
#include "content/theme/motions.h"
#include "content/widgets/offer_buttons.h"
#include "content/widgets/prizes.h"
#include "engine/animation/animation.h"
#include "engine/widgets/tweeners/transform_tweeners.h"

namespace Tarvo {
namespace {

constexpr Vec2 DISH_AT{0, 296};
constexpr float DISH_SIDE = 190;
/// The sides of a crate on the board and on the guest's card.
constexpr float BOARD_SIDE = 104;
constexpr float SERVED_SIDE = 80;
constexpr float FLIGHT_SECONDS = 0.55F;
constexpr Vec2 BUTTON_SIZE{480, 104};

// Adds one copy of the dish and returns its picture, on which the callers put their motion. The
// level labels of all phases go into one list, so the order of the calls sets the index: rising 0,
// choice 1, served 2.
SceneObject& AddDish(PanelStageClear& panel, const Builder& phase,
                     std::vector<Ref<TextureWidget>>& textures) {
    const auto [picture, number] = phase.Crate(DISH_AT, DISH_SIDE);
    textures.emplace_back(picture);
    panel.lblLevel.emplace_back(number);
    return picture.object();
}

/// The panel sets the flight's ends and starts it.
TweenPosition& AddFlight(SceneObject& dish, Ease ease) {
    auto& flight = dish.Add<TweenPosition>();
    flight.to = {DISH_AT, 0};
    flight.duration = FLIGHT_SECONDS;
    flight.ease = ease;
    // Switched off so that the flight does not run before its ends are set.
    flight.SetEnabled(false);
    return flight;
}

// The dish is built at its full side of 190, so sizes become scales of that: 104 on the board is
// about 0.55, and 80 on the guest's card about 0.42. The resize takes 0.6 s and so ends just after
// the flight of 0.55 s.
TweenScale& AddResize(SceneObject& dish, float fromSide, float toSide, Ease ease) {
    auto& resize = dish.Add<TweenScale>();
    resize.from = Vec3(fromSide / DISH_SIDE);
    resize.to = Vec3(toSide / DISH_SIDE);
    resize.duration = FLIGHT_SECONDS + 0.05F;
    resize.ease = ease;
    return resize;
}

// Places a coin and an empty label to its right, both measured in the text size. At size 44 the
// coin is 52.8 wide and the label sits 77 to the right with a width of 96.8. The caller stores the
// label so that the amount can be filled in.
LabelWidget& CoinAmount(const Builder& parent, Vec2 at, float size, Color color = Colors::WHITE) {
    parent.Icon("coin", at, size * 1.2F);
    return parent.Line("", at + Vec2(size * 1.75F, 0),
                       TextStyles::Aligned(TextAlign::Left, TextStyles::Number(size, color)),
                       size * 2.2F);
}

void BuildGauge(PanelStageClear& panel, const Builder& card) {
    constexpr float SWING = 84;
    card.Sprite("gauge", {0, 50});
    // The group is the pivot of the needle. The sprite sits 56 above it, so turning the group
    // swings the needle round its foot.
    const Builder hub = card.Group("Arrow", {0, -50});
    hub.Sprite("gauge_needle", {0, 56});
    panel.pivotArrow = hub.object().transform();
    // The empty path means the object that holds the animation. The needle goes from 84 to -84
    // degrees in 0.9 s and back again, so a full swing takes 1.8 s.
    panel.animArrow =
        hub.object().Add<Animation>().AddClip(AnimationClip("LAni_arrow_swing", WrapMode::PingPong)
                                                  .Rotate("", {{0, SWING}, {0.9F, -SWING}}));
    panel.animArrow->playAutomatically = true;

    panel.lblAdRewardAmount = CoinAmount(card, {-190, -134}, 44);
    card.Shape("icon_right", Palette::ORANGE, {-22, -134}, {52, 52});
    panel.lblCoinMore = CoinAmount(card, {62, -134}, 60, Palette::YELLOW);
}

void BuildChoice(PanelStageClear& panel, const Builder& phase) {
    const Builder card(phase.Sprite("frame", {}, {600, 960}));
    Motions::PopIn(card.object(), 0.8F);
    card.Rays(DISH_AT, 400);
    card.Ribbon("@stage_clear.title", {0, 466}, 500, Tone::Primary);
    BuildGauge(panel, card);
    panel.btnAd = VideoOffer(card, "btnAd", "@stage_clear.multiply", {0, -246}, {BUTTON_SIZE});

    panel.btnClose = card.Button("btnClose", "", Tone::Primary, {0, -366}, {BUTTON_SIZE});
    // The button is given no text, and its caption and amount are added as children of it instead,
    // so they belong to the button.
    const Builder face(*panel.btnClose);
    face.Line("@common.claim", {-80, 6}, TextStyles::Loud(), 230);
    panel.lblFreeRewardAmount = CoinAmount(face, {78, 6}, 42);

    // The dish hangs on the phase and not on the card, so the card's pop does not scale it and it
    // stays where the rising dish arrived.
    Motions::Sway(AddDish(panel, phase, panel.texUnit2));
    Confetti(phase, DISH_AT, "SFX_stage_clear");
}

}  // namespace

void BuildStageClear(SceneObject& root) {
    auto& panel = root.Add<PanelStageClear>();
    const Popup popup(panel);
    // Makes a phase inactive from the start, stores its object in the given field and returns a
    // builder for its content.
    const auto addPhase = [&](const char* name, Ref<SceneObject>& field) {
        const Builder phase = popup.Group(name);
        phase.object().SetActive(false);
        field = phase.object();
        return phase;
    };

    // The three phases have to be added in this order, since AddDish appends their level labels to
    // one list.
    SceneObject& rising = AddDish(panel, addPhase("Rise", panel.widPhase1), panel.texUnit1);
    panel.pivotPhase1 = rising.transform();
    panel.tweenPhase1 = AddFlight(rising, Ease::InOutCubic);
    AddResize(rising, BOARD_SIDE, DISH_SIDE, Ease::OutBack);

    BuildChoice(panel, addPhase("Choice", panel.widPhase2));
    // The choice fades in as the crate reaches it and out under the prize that it pays, and does
    // not come back as the prize goes.
    Motions::FadeIn(*panel.widPhase2);
    panel.autoHideTargets = {panel.widPhase2};

    SceneObject& served = AddDish(panel, addPhase("Serve", panel.widPhase3), panel.texUnit3);
    // The served dish fades in as the prize goes, rather than showing whole in one picture.
    Motions::FadeIn(*panel.widPhase3);
    panel.pivotPhase3 = served.transform();
    panel.pivotPhase3Offset = {};
    panel.tweenPhase3 = AddFlight(served, Ease::InBack);
    panel.tweenPhase3s = AddResize(served, DISH_SIDE, SERVED_SIDE, Ease::InBack);
}

}  // namespace Tarvo
