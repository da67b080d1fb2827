/*
 * Builds the book dialog, a scrolling list whose rows come from one template. A row holds two
 * cards of the same size on the same spot, one for a made unit with its picture, level and count,
 * and one with a lock. The row's item keeps both, so that filling a row means choosing a card and
 * setting its labels.
 */
#include "app/dialogs/book/book_item.h"
#include "app/dialogs/book/book_list.h"
#include "app/dialogs/book/panel_book.h"
#include "content/panels/panels.h"
#include "content/theme/dialog.h"
#include "content/theme/lists.h"
#include "content/theme/motions.h"

namespace Tarvo {
namespace {

constexpr Vec2 CARD{520, 136};

void BuildRow(SceneObject& root) {
    auto& row = root.Add<BookItem>();

    const Builder normal(Builder(root).Sprite("card_white", {}, CARD));
    // The crate gives back its picture and its number, which the row keeps as texUnit and lblLevel
    // to be set for each entry.
    const auto [picture, number] = normal.Crate({-186, 3}, 108);
    normal.Line("@book.made", {30, 32},
                TextStyles::Aligned(TextAlign::Left, TextStyles::Caption(26)), 260);
    row.lblCount = normal.Line(
        "", {30, -14},
        TextStyles::Aligned(TextAlign::Left, TextStyles::Number(46, Palette::YELLOW)), 260);
    normal.Icon("icon_done", {206, 3}, 56);
    row.texUnit = picture;
    row.lblLevel = number;
    row.widNormal = normal.object();

    const Builder locked(Builder(root).Sprite("card_gray", {}, CARD));
    Motions::Sway(locked.Icon("icon_lock", {-186, 3}, 84).object());
    locked.Text("@book.locked", {66, 3}, TextStyles::Aligned(TextAlign::Left, TextStyles::Body(28)),
                {332, 100});
    row.widLocked = locked.object();
}

}  // namespace

void BuildBook(SceneObject& root) {
    auto& panel = root.Add<PanelBook>();
    const Dialog dialog(panel, "@title.book", {640, 1020}, Tone::Info);
    Motions::Sway(dialog.Icon("icon_book", {-226, 384}, 84).object());
    dialog.Text("@book.hint", {46, 384}, TextStyles::Body(28), {440, 76});

    panel.scrollView = dialog.Group("List", {0, -62}).object().Add<BookList>();
    // The list gets a function for building rows, not finished rows. BuildRow therefore leaves the
    // count empty and must not depend on a particular entry.
    panel.scrollView->itemTemplate = Template("BookItem", BuildRow);
    // The 142 is 6 more than the height of CARD, so a change to one calls for a look at the other.
    BuildList(*panel.scrollView, {548, 780}, 142);
    // A new player's few rows leave this in sight.
    dialog.Icon("icon_chef", {0, -230}, 220).SetAlpha(0.18F);
    panel.btnClose = dialog.CloseButton();
}

}  // namespace Tarvo
