/*
 * Builds the tutorial, three pages that explain moving, dropping and merging. AddPage makes the
 * common layout of a page and calls the draw function it is given for the picture. The pages start
 * inactive and are stored in the panel with their buttons, in the order of the calls, so the same
 * index means the same page in both lists.
 */
#include "app/dialogs/stage/panel_tutorial.h"
#include "content/board/tutorial_demos.h"
#include "content/panels/panels.h"
#include "content/theme/dialog.h"
#include "content/theme/motions.h"
#include "content/widgets/bottom_bar.h"

namespace Tarvo {
namespace {

// Has to equal the number of AddPage calls in BuildTutorial, since it sets the number of dots and
// tells which page is the last.
constexpr int PAGES = 3;

void Arrow(const Builder& picture, const char* sprite, Vec2 at) {
    Motions::Pulse(picture.Shape(sprite, Palette::ORANGE, at, {48, 48}).object(), 0.2F, 0.4F);
}

void DrawMove(const Builder& picture) {
    Arrow(picture, "icon_left", {-74, 0});
    Arrow(picture, "icon_right", {74, 0});
    Motions::Sway(picture.Crate({}, 96, TUTORIAL_CRATE_LEVEL).picture.object(), 6, 0.6F);
}

void DrawDrop(const Builder& picture) {
    Motions::Bob(picture.Crate({0, 22}, 96, TUTORIAL_CRATE_LEVEL).picture.object(), 14, 0.4F);
    Arrow(picture, "icon_down", {0, -58});
}

// Two crates of level 2 stand over one of level 3, and just the result pulses, to draw the eye to
// it.
void DrawMerge(const Builder& picture) {
    picture.Crate({-38, 52}, 72, 2);
    picture.Crate({38, 52}, 72, 2);
    Motions::Pulse(picture.Crate({0, -38}, 92, 3).picture.object(), 0.08F, 0.4F);
}

/// A card above the board, whose own overlay acts the page out, and a button below it.
void AddPage(PanelTutorial& panel, const Builder& screen, const std::string& key,
             void (*draw)(const Builder&)) {
    // Taken before the page is added, so the first page gets 0. It picks the bright dot and the
    // button's text.
    const int index = int(panel.widPages.size());
    const Builder page = screen.Group("Page");
    page.object().SetActive(false);
    panel.widPages.emplace_back(page.object().Get<Widget>());

    const Builder card(page.Pinned("Top", Pivot::Top).Sprite("frame", {0, -164}, {680, 296}));
    Motions::PopIn(card.object(), 0.85F);
    // The group gives the draw function an origin of its own, so each picture is laid out round
    // zero.
    draw(card.Group("Picture", {-202, 8}));
    card.Line(key, {108, 82}, TextStyles::Loud(48, Palette::ORANGE), 390);
    card.Text(key + ".text", {108, -8}, TextStyles::Body(), {390, 112});
    for (int dot = 0; dot < PAGES; ++dot) {
        const Color color = dot == index ? Palette::ORANGE : Palette::FADED_INK.WithAlpha(0.35F);
        // The dots stand at x 78, 108 and 138, which centres them below the text at 108. Another
        // number of pages would shift them off the middle.
        card.Shape("circle", color, {78 + 30 * float(dot), -88}, {18, 18});
    }

    // The button arrives when it begins to work.
    const Builder way = BottomBar(page).Group("Next", {0, 66});
    Motions::PopIn(way.object(), 0, panel.delay);
    // With three pages, index 0 and 1 give the text for going on, and index 2 gives the one for
    // starting.
    const char* text = index + 1 < PAGES ? "@tutorial.next" : "@tutorial.start";
    panel.btnNext.emplace_back(way.Button("btnNext", text, Tone::Primary, {}));
}

}  // namespace

void BuildTutorial(SceneObject& root) {
    auto& panel = root.Add<PanelTutorial>();
    const Builder screen = Popup(panel).screen();
    // The backdrop has no colour, so the board stays visible behind the cards.
    panel.config.backdropType = PanelBackdropType::Transparent;
    AddPage(panel, screen, "@tutorial.move", DrawMove);
    AddPage(panel, screen, "@tutorial.drop", DrawDrop);
    AddPage(panel, screen, "@tutorial.merge", DrawMerge);
}

}  // namespace Tarvo
