/*
 * Assembles the interface's tappable controls and its progress bar from sprites, labels and
 * widgets. The buttons with a face start as a toned sprite that `MakeButton` names and gives its
 * sound, and a second `Builder` on the finished button then lays icon and text over it, measured
 * from the button's middle. `PriceButton` goes through `Button` and adds its own contents. What
 * comes back is a reference to the added component, so that the caller can go on setting it up.
 */
#include <algorithm>

#include "content/theme/builder.h"
#include "engine/widgets/bars/progress_bar.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/touch_box.h"
#include "ui/feedback/sound_play_ui.h"

namespace Tarvo {
namespace {

/// A button's face lies this far above its middle, because of the lip under it.
constexpr float FACE_Y = 5;
constexpr float SIDE_MARGIN = 22;

Button& MakeButton(SceneObject& object, std::string name) {
    object.SetName(std::move(name));
    object.Add<SoundPlayUI>().target = {"SFX", "SFX_button"};
    return object.Add<Button>();
}

// Swaps the sprite as well as tinting it, so `sprite` has to share the outline of the button's
// own.
void GrayWhenDisabled(Button& button, std::string sprite) {
    button.disabled = {{.tint = {0.92F, 0.92F, 0.92F, 1}}, std::move(sprite)};
}

TextStyle ButtonText(Tone tone, float height) {
    // Grows with the button up to a cap: a height of 104 gives 41.2, and from about 153 on it
    // stays at 56.
    const float size = std::min(10 + height * 0.3F, 56.0F);
    return tone == Tone::Plain ? TextStyles::Body(size - 2) : TextStyles::Loud(size);
}

}  // namespace

Button& Builder::SpriteButton(std::string name, std::string_view sprite, Vec2 at, Vec2 size) const {
    return MakeButton(Sprite(sprite, at, size).object(), std::move(name));
}

Button& Builder::Button(std::string name, std::string_view text, Tone tone, Vec2 at,
                        const ButtonOptions& options) const {
    const Vec2 size = options.size;
    auto& button = SpriteButton(std::move(name), TonedSprite("button", tone), at, size);
    GrayWhenDisabled(button, "button_gray");

    const Builder face(button);
    // Stays 0 without an icon, which lets the formulas for the text below center it with no case
    // of their own.
    const float iconSide = options.icon.empty() ? 0 : size.y * (text.empty() ? 0.66F : 0.58F);
    if (iconSide > 0) {
        // Beside text, the icon's left edge keeps the margin: 420 by 104 gives a side of 60.32 and
        // an x of -157.84, so the icon starts at -188, 22 inside the edge.
        const float x = text.empty() ? 0 : (iconSide - size.x) / 2 + SIDE_MARGIN;
        face.Icon(options.icon, {x, FACE_Y}, iconSide);
    }
    if (!text.empty()) {
        // Half the icon's side is the middle of what the icon leaves free between the margins.
        face.Line(text, {iconSide / 2, FACE_Y + 1}, ButtonText(tone, size.y),
                  size.x - iconSide - 2 * SIDE_MARGIN - 8);
    }
    return button;
}

PriceButtonParts Builder::PriceButton(std::string name, std::string_view text, Vec2 at,
                                      Vec2 size) const {
    // The empty text keeps `Button` from centering a line, as the words here must share the width
    // with the coin and the price.
    auto& button = Button(std::move(name), "", Tone::Coin, at, {.size = size});
    const Builder face(button);
    const TextStyle style = ButtonText(Tone::Coin, size.y);
    const float coinSide = size.y * 0.52F;
    const float priceWidth = std::min(style.size * 2.6F, size.x - coinSide - 2 * SIDE_MARGIN);
    const float tagWidth = coinSide + priceWidth;
    // The tag, coin and price together, ends at the right margin, or sits in the middle when it is
    // alone. At 420 by 104 it is 161.2 wide and starts at 26.8, which leaves the words 202.8 after
    // a gap of 12.
    const float tagLeft = text.empty() ? -tagWidth / 2 : size.x / 2 - SIDE_MARGIN - tagWidth;
    if (!text.empty()) {
        const float left = SIDE_MARGIN - size.x / 2;
        face.Line(text, {(left + tagLeft) / 2, FACE_Y + 1}, style, tagLeft - left - 12);
    }
    face.Icon("coin", {tagLeft + coinSide / 2, FACE_Y}, coinSide);
    return {button, face.Line("0", {tagLeft + coinSide + priceWidth / 2, FACE_Y + 1},
                              TextStyles::Number(style.size), priceWidth)};
}

Button& Builder::RoundButton(std::string name, std::string_view icon, Tone tone, Vec2 at,
                             float side) const {
    auto& button = SpriteButton(std::move(name), TonedSprite("round", tone), at, Vec2(side));
    GrayWhenDisabled(button, "round_gray");
    // The lift follows the side here, unlike `FACE_Y`: a side of 88 raises the icon by 3.52.
    Builder(button).Icon(icon, {0, side * 0.04F}, side * 0.62F);
    return button;
}

Button& Builder::TextButton(std::string name, std::string_view text, Vec2 at,
                            const TextStyle& style) const {
    SceneObject& words = Builder(object()).Line(text, at, style).object();
    // Place and size stay empty because the anchors below tie the line to the words.
    SpriteWidget& underline = Builder(words).Shape("white", style.color, {}, {});
    underline.SetAnchor(words, 0, -1);
    underline.anchors.top = AnchorPoint{.relative = 0, .offset = 1.5F};
    TouchBox::Of(words).padding = 18;
    return MakeButton(words, std::move(name));
}

Toggle& Builder::Toggle(std::string name, Vec2 at) const {
    const Builder group = Group(std::move(name), at);
    // Qualified, since inside this method the plain name means the method and not the widget.
    auto& toggle = group.object().Add<Tarvo::Toggle>();
    toggle.offMark = group.Sprite("toggle_off").object();
    toggle.onMark = group.Sprite("toggle_on").object();
    TouchBox::Of(group.object()).padding = 12;
    group.object().Add<SoundPlayUI>().target = {"SFX", "SFX_toggle"};
    return toggle;
}

ProgressBar& Builder::Bar(Vec2 at, float width) const {
    SpriteWidget& track = Sprite("bar_track", at, {width, 40});
    auto& bar = track.object().Add<ProgressBar>();
    bar.background = track;
    // The fill leaves a rim of 6 on all four sides of the track, so `width` has to exceed 12.
    bar.foreground = Builder(track).Sprite("bar_fill", {}, {width - 12, 28});
    bar.SetValue(0);
    return bar;
}

}  // namespace Tarvo
