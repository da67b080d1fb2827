/*
 * Builds the shop dialog for one item and the bar shown while an item is being used. Both serve
 * bombs, level-ups and shuffles by building a variant for each on the same spot and storing it in
 * its own field, so the panel can show the one that fits. Describe draws the item in both. The
 * shop adds four price rows, while the use panel leaves the middle of the screen open and dims
 * only the top and bottom.
 */
#include "app/dialogs/items/panel_item_buy.h"
#include "app/dialogs/items/panel_item_use.h"
#include "content/panels/panels.h"
#include "content/theme/dialog.h"
#include "content/theme/motions.h"
#include "content/widgets/bottom_bar.h"
#include "content/widgets/offer_buttons.h"
#include "engine/widgets/touch_box.h"

namespace Tarvo {
namespace {

constexpr Vec2 OFFER_AT{126, 2};

/// An item's icon with its name and a sentence, 540 wide.
SceneObject& Describe(const Builder& parent, Vec2 at, std::string_view icon, std::string_view name,
                      std::string_view text) {
    // The group takes its name from the icon, so the variants under one parent stay distinct.
    const Builder item = parent.Group(std::string(icon), at);
    item.Rays({-196, 0}, 230);
    Motions::Sway(item.Icon(icon, {-196, 0}, 140).object(), 6, 0.8F);
    // Text boxes 370 wide and centred at 80 run from -105 to 265, clear of the icon, which ends at
    // -126.
    item.Line(name, {80, 48},
              TextStyles::Aligned(TextAlign::Left, TextStyles::Loud(42, Palette::ORANGE)), 370);
    item.Text(text, {80, -28}, TextStyles::Aligned(TextAlign::Left, TextStyles::Body(28)),
              {370, 84});
    return item.object();
}

/// One line of the price list, with room for its offer at `OFFER_AT`.
Builder PriceRow(PanelItemBuy& panel, const Builder& list, int index, Ref<LabelWidget>& amount) {
    // Rows are 118 high and 128 apart, which leaves gaps of 10. Indexes 0 to 3 land at 72, -56,
    // -184 and -312, and the first has the yellow card.
    const Builder row(list.Sprite(index == 0 ? "card_yellow" : "card_white",
                                  {0, 72 - 128 * float(index)}, {540, 118}));
    // Icons are appended in the order of the calls, so the rows must be built from top to bottom
    // for sprReward to match them. The bomb is only the first picture.
    panel.sprReward.emplace_back(row.Icon("SkillBomb", {-204, 4}, 88));
    // `amount` is a reference to one of the panel's own fields, so this assignment fills
    // lblAmountAd or one of the lblAmountCoin fields directly.
    amount =
        row.Line("", {-86, 2}, TextStyles::Aligned(TextAlign::Left, TextStyles::Number(48)), 124);
    return row;
}

/// Dims 600 units of the screen's height, and keeps taps from the buttons there.
SceneObject& Shade(const Builder& parent, float centerY) {
    // The width of 6000 is far beyond the layout's own sizes, so the shade reaches both sides on
    // wide screens too.
    SceneObject& shade = parent.Shape("white", Palette::SHADE, {0, centerY}, {6000, 600}).object();
    TouchBox::Of(shade);
    return shade;
}

}  // namespace

void BuildItemBuy(SceneObject& root) {
    auto& panel = root.Add<PanelItemBuy>();
    const Dialog dialog(panel, "@item_buy.title", {630, 840}, Tone::Info);
    constexpr Vec2 AT{0, 246};
    panel.widBomb = Describe(dialog, AT, "SkillBomb", "@item.bomb", "@item.bomb.effect");
    panel.widLevelUp =
        Describe(dialog, AT, "SkillLevelup", "@item.level_up", "@item.level_up.effect");
    panel.widShuffle = Describe(dialog, AT, "SkillShake", "@item.shuffle", "@item.shuffle.effect");

    const OfferOptions offer{.size = {250, 84}, .feedback = PanelType::COMPLETE_BUY_ITEM};
    // The index sets both the row's place and the button's name, so pack(2, ...) makes btnCoin2 at
    // y -184. Index 0 is left to the video offer.
    const auto pack = [&](int index, Ref<LabelWidget>& amount) -> WidgetProductBuy& {
        return CoinOffer(PriceRow(panel, dialog, index, amount), "btnCoin" + std::to_string(index),
                         "", OFFER_AT, offer);
    };
    // This comes before the coin packs, so that its icon is the first in sprReward.
    panel.btnAd = VideoOffer(PriceRow(panel, dialog, 0, panel.lblAmountAd), "btnAd", "@common.free",
                             OFFER_AT, offer);
    panel.btnCoin1 = pack(1, panel.lblAmountCoin1);
    panel.btnCoin2 = pack(2, panel.lblAmountCoin2);
    panel.btnCoin3 = pack(3, panel.lblAmountCoin3);
    panel.btnClose = dialog.CloseButton();
    dialog.screen().Pinned("Coins", Pivot::Top, {-225, -56}).CoinCounter({});
    // The prize of a purchase shows alone, and the offer does not come back as it goes.
    panel.autoHideTargets = {dialog.object()};
}

void BuildItemUse(SceneObject& root) {
    auto& panel = root.Add<PanelItemUse>();
    const Builder screen = Popup(panel).screen();
    // The usual backdrop would cover the board, where the item is to be used. The shades at the
    // end of this function take its place.
    panel.config.backdropType = PanelBackdropType::None;
    panel.showBannerAd = true;

    const Builder top = screen.Pinned("Top", Pivot::Top);
    const Builder card(top.Sprite("frame", {0, -140}, {660, 240}));
    Motions::PopIn(card.object(), 0.8F);
    const auto message = [&](const char* icon, const char* name, const char* text) -> Transform& {
        return Describe(card, {0, 6}, icon, name, text).transform();
    };
    panel.widMessageBomb = message("SkillBomb", "@item.bomb", "@item_use.bomb");
    panel.widMessageLevelUp = message("SkillLevelup", "@item.level_up", "@item_use.level_up");
    panel.widMessageShuffle = message("SkillShake", "@item.shuffle", "@item.shuffle.effect");

    const Builder bottom = BottomBar(screen);
    // The three use buttons lie over each other, so only one should be active. At 390 wide they
    // span -45 to 345, and the cancel button spans -345 to -59, so the pair is centred with a gap
    // of 14.
    const auto use = [&](const char* name, const char* icon) -> Button& {
        return bottom.Button(name, "@common.use", Tone::Primary, {150, 62}, {{390, 104}, icon});
    };
    panel.btnClose =
        bottom.Button("btnClose", "@common.cancel", Tone::Plain, {-202, 62}, {{286, 104}});
    panel.btnUseBomb = use("btnUseBomb", "SkillBomb");
    panel.btnUseLevelUp = use("btnUseLevelUp", "SkillLevelup");
    panel.btnUseShuffle = use("btnUseShuffle", "SkillShake");
    // The board's top edge depends on the screen's height, so that shade ends softly.
    SceneObject& softEdge = top.Shape("fade", Palette::SHADE, {0, -310}, {6000, 180}).object();
    // The upper shade spans 80 - 300 = -220 to 380 around the top edge, and the soft edge spans
    // -400 to -220, so they meet without a seam. Moving one means moving the other. Only the two
    // shades carry a touch box; the soft edge just dims.
    panel.backdrops = {Shade(top, 80), softEdge, Shade(bottom, -172)};
}

}  // namespace Tarvo
