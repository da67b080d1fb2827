#pragma once

#include <string>
#include <string_view>

#include "content/theme/sizes.h"
#include "content/theme/text_styles.h"
#include "content/theme/tone.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label_widget.h"
#include "engine/widgets/sprite_widget.h"
#include "engine/widgets/texture_widget.h"

namespace Tarvo {

class ProgressBar;
class Toggle;

struct ButtonOptions {
    Vec2 size = Sizes::BUTTON;
    /// A sprite to the left of the text, or in the middle when there is no text.
    std::string_view icon{};
};

/// What the builders that make several things hand back.
struct CrateParts {
    TextureWidget& picture;
    LabelWidget& number;
};
struct CountParts {
    SpriteWidget& icon;
    LabelWidget& count;
};
struct PriceButtonParts {
    Button& button;
    LabelWidget& price;
};

/// Makes the label count to the whole number that is published under `dataKey`, with its digits
/// grouped. `format`, a text with a {0} or the key of one, may go round it.
void BindNumber(LabelWidget& label, std::string dataKey, std::string format = {});

/// Adds themed widgets as children of one object. Places are in design units from that object, with
/// y up, and what is added later lies on top. A text that begins with "@" is a key of the language
/// table. A sprite is found by its name in whichever atlas has it; an unknown name throws.
class Builder {
public:
    /// `textWidth` is where texts without a width of their own wrap; zero for nowhere.
    explicit Builder(SceneObject& object, float textWidth = 0)
        : object_(&object), textWidth_(textWidth) {}
    /// Builds inside something that a builder has made, such as a card or a button.
    explicit Builder(const Component& component) : Builder(component.object()) {}

    SceneObject& object() const { return *object_; }

    /// An empty widget, whose content moves, fades and hides together.
    Builder Group(std::string name, Vec2 at = {}) const;
    /// A group that stays at `offset` from a point of the screen, however large that is.
    Builder Pinned(std::string name, Pivot point, Vec2 offset = {}) const;

    /// Without a size it is as large as it was drawn. One with a border is sliced.
    SpriteWidget& Sprite(std::string_view name, Vec2 at = {}, Vec2 size = {}) const;
    /// A sprite fitted into a square, also after it has been changed for another.
    SpriteWidget& Icon(std::string_view name, Vec2 at, float side) const;
    /// A white sprite such as "rounded" in a color.
    SpriteWidget& Shape(std::string_view name, Color color, Vec2 at, Vec2 size) const;
    /// An empty place for a picture that the game hands over, fitted into `size`.
    TextureWidget& Texture(Vec2 at, Vec2 size) const;
    /// A guest on a little counter; the game names the one that it shows.
    SpriteWidget& Picture(Vec2 at, float scale = 0.8F) const;
    CrateParts Crate(Vec2 at, float side = Sizes::CRATE, int level = 1) const;
    /// A glow with slowly turning rays, to go behind a prize.
    Builder Rays(Vec2 at, float side, Color color = Palette::YELLOW) const;
    SpriteWidget& Spinner(Vec2 at) const;

    /// Fills the screen with one color.
    SpriteWidget& Cover(Color color) const;
    /// Tiles a sprite across the screen's width, between two heights of the screen.
    SpriteWidget& Band(std::string_view name, AnchorPoint bottom, AnchorPoint top) const;
    /// The tiled wall above a counter whose top is at that height, and the wood below it.
    void Kitchen(AnchorPoint counterTop) const;

    /// Wraps at the box's width, and shrinks to fit its height if it has one.
    LabelWidget& Text(std::string_view text, Vec2 at, const TextStyle& style = TextStyles::Body(),
                      Vec2 box = {}) const;
    /// Stays on one line and shrinks to fit the width.
    LabelWidget& Line(std::string_view text, Vec2 at, const TextStyle& style,
                      float width = 0) const;
    /// A ribbon with a title on it.
    LabelWidget& Ribbon(std::string_view text, Vec2 at, float width,
                        Tone tone = Tone::Warning) const;
    /// A small round plate with a short text, such as a stock; its sprite is the label's parent.
    LabelWidget& Badge(std::string_view text, Vec2 at, float width = 46,
                       std::string_view sprite = "badge_red") const;
    /// An icon with a count over its lower edge.
    CountParts IconWithCount(std::string_view icon, std::string_view count, Vec2 at,
                             float side = 144) const;
    /// A pill of 230 x 64 with a coin and an amount, which is left to the caller.
    CountParts CoinPill(Vec2 at) const;
    /// A coin pill that follows the player's coins.
    CountParts CoinCounter(Vec2 at) const;

    /// A button's object bears `name`, which is that of the field that holds it. Every button dips
    /// when it is pressed, sounds when it is clicked, and is gray while it is disabled.
    Tarvo::Button& Button(std::string name, std::string_view text, Tone tone, Vec2 at,
                          const ButtonOptions& options = {}) const;
    /// A button with a coin and a price, after the text if there is one.
    PriceButtonParts PriceButton(std::string name, std::string_view text, Vec2 at,
                                 Vec2 size = Sizes::BUTTON) const;
    Tarvo::Button& RoundButton(std::string name, std::string_view icon, Tone tone, Vec2 at,
                               float side = Sizes::ROUND_BUTTON) const;
    /// Underlined words that can be clicked.
    Tarvo::Button& TextButton(std::string name, std::string_view text, Vec2 at,
                              const TextStyle& style = TextStyles::Caption(28)) const;
    /// Any sprite, such as a card, as a button.
    Tarvo::Button& SpriteButton(std::string name, std::string_view sprite, Vec2 at,
                                Vec2 size = {}) const;
    Tarvo::Toggle& Toggle(std::string name, Vec2 at) const;
    /// 40 high, and empty at first.
    ProgressBar& Bar(Vec2 at, float width) const;

private:
    SceneObject& Child(std::string name, Vec2 at) const;
    SceneObject& Screen() const;

    SceneObject* object_;
    float textWidth_;
};

}  // namespace Tarvo
