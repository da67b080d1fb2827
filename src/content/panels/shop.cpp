/*
 * Builds the shop, a scrolling list of chefs above a coin offer that draws a chef and a video
 * offer that pays coins. The list gets a template whose builder, BuildRow, makes one row of cells,
 * and BuildCell makes each cell with its locked, normal and selected looks. The cells hold no chef
 * of their own here, just references through which a chef can be shown later.
 */
#include "app/dialogs/rewards/reward_icon.h"
#include "app/dialogs/shop/panel_shop.h"
#include "app/dialogs/shop/shop_chef_item.h"
#include "app/dialogs/shop/shop_chef_item_col.h"
#include "app/dialogs/shop/shop_chef_list.h"
#include "content/panels/panels.h"
#include "content/theme/dialog.h"
#include "content/theme/lists.h"
#include "content/theme/motions.h"
#include "content/widgets/offer_buttons.h"
#include "storage/game/game_data.h"
#include "storage/settings/game_settings.h"

namespace Tarvo {
namespace {

constexpr int COLUMNS = 3;
constexpr Vec2 CELL{176, 188};
constexpr Vec2 PORTRAIT{150, 165};
constexpr Vec2 PORTRAIT_AT{0, 4};
constexpr Vec2 OFFER{272, 104};

ShopChefItemCol& BuildCell(const Builder& row, float x) {
    Button& button = row.SpriteButton("btnAction", "card_white", {x, 0}, CELL);
    button.disabled = {};
    auto& cell = button.object().Add<ShopChefItemCol>();
    cell.btnAction = button;
    const Builder card(button);

    // The three looks lie on top of each other in one card, and all are built active. The cell
    // keeps the root of each, so that one can be shown and the others hidden.
    const Builder locked(card.Sprite("card_gray", {}, CELL));
    // Each locked cell shows the same faint outline, that of chef 0, so it does not tell which
    // chef is behind it.
    locked.Shape(GameData::GetIngameChefSpriteName(0), Colors::BLACK.WithAlpha(0.16F), PORTRAIT_AT,
                 PORTRAIT);
    locked.Icon("icon_lock", {0, -28}, 60);
    cell.widLocked = locked.object();

    const Builder normal = card.Group("Normal");
    // The portrait exists twice, at index 0 for the normal look and at index 1 for the selected
    // one. Both need the same picture, or the chef would change when selected.
    cell.texUnit.emplace_back(normal.Texture(PORTRAIT_AT, PORTRAIT));
    cell.widNormal = normal.object();

    const Builder selected(card.Sprite("card_green", {}, CELL));
    cell.texUnit.emplace_back(selected.Texture(PORTRAIT_AT, PORTRAIT));
    Motions::Pulse(selected.Icon("icon_done", {58, -60}, 56).object(), 0.12F);
    cell.widSelected = selected.object();

    // The mark is the parent of the object that Badge returns, so the sway and the cell's
    // reference take in the whole badge and not just that one part.
    SceneObject& mark = *card.Badge("@common.new", {-42, 68}, 84).object().parent();
    Motions::Sway(mark, 8, 0.5F);
    cell.widNewMark.emplace_back(mark);
    return cell;
}

void BuildRow(SceneObject& root) {
    auto& row = root.Add<ShopChefItem>();
    for (int column = 0; column < COLUMNS; ++column) {
        // Centres the columns round the row's middle: with three columns and a step of 176 + 6, x
        // is -182, 0 and 182. Dividing by 2.0F keeps the half step that an even number of columns
        // would need.
        const float x = (static_cast<float>(column) - (COLUMNS - 1) / 2.0F) * (CELL.x + 6);
        row.columns.emplace_back(BuildCell(Builder(root), x));
    }
}

}  // namespace

void BuildShop(SceneObject& root) {
    auto& panel = root.Add<PanelShop>();
    const Dialog dialog(panel, "@shop.title", {660, 1010}, Tone::Coin);
    dialog.screen().Pinned("Coins", Pivot::Top, {-225, -56}).CoinCounter({});
    dialog.Line("@shop.hint", {0, 404}, TextStyles::Body(28), 560);

    panel.scrollView = dialog.Group("List", {0, 44}).object().Add<ShopChefList>();
    // This has to match the number of cells that BuildRow puts in a row, which is why both use
    // COLUMNS.
    panel.scrollView->columns = COLUMNS;
    panel.scrollView->itemTemplate = Template("ShopChefItem", BuildRow);
    BuildList(*panel.scrollView, {572, 664}, 192);

    dialog.Line("@shop.draw", {-146, -320}, TextStyles::Body(28), OFFER.x);
    panel.btnCoin = CoinOffer(dialog, "btnCoin", "", {-146, -396}, {OFFER, PanelType::REWARD_CHEF});
    dialog.Line("@shop.free_coins", {146, -320}, TextStyles::Body(28), OFFER.x);
    // The amount is read once, while the shop is built, so a later change of the setting does not
    // reach this text.
    const std::string reward = RewardIcon::AmountText(GameSettings::instance().shopAdRewardAmount);
    panel.btnAd = VideoOffer(dialog, "btnAd", reward, {146, -396}, {OFFER, PanelType::REWARD_COIN});
    panel.btnClose = dialog.CloseButton();
}

}  // namespace Tarvo
