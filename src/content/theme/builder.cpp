/*
 * Turns short calls into themed child objects with their widgets set up. Nearly everything goes
 * through Child, which places an object, and then through Sprite or Text, which the larger pieces
 * combine. A Builder holds just a pointer and a text width, so it is cheap to copy and to make
 * anew on a widget that another call returned. Calls that reach for the screen's edges need a
 * WidgetPanel on the object or above it. Order matters throughout, as later children cover earlier
 * ones.
 */
#include "content/theme/builder.h"

#include <stdexcept>

#include <fmt/format.h>

#include "content/theme/art.h"
#include "content/theme/motions.h"
#include "engine/widgets/widget_panel.h"
#include "storage/game/data_key.h"
#include "storage/game/game_data.h"
#include "ui/binding/value_bindings.h"
#include "ui/localization/ui_localized_text.h"
#include "ui/tweens/tween_label_counter.h"

namespace Tarvo {

void BindNumber(LabelWidget& label, std::string dataKey, std::string format) {
    // The counter and the binding both live on the label's object; the binding drives the label
    // through the counter, so a new value counts up or down over 0.4 seconds.
    auto& counter = label.object().Add<TweenLabelCounter>();
    counter.formatN0 = true;
    counter.format = std::move(format);
    auto& binding = label.object().Add<BindUILabel>();
    binding.dataTypeKey = std::move(dataKey);
    binding.tweenLabel = counter;
    binding.duration = 0.4F;
}

SceneObject& Builder::Child(std::string name, Vec2 at) const {
    return object_->AddChild(std::move(name), {at, 0});
}

SceneObject& Builder::Screen() const {
    // The nearest panel stands for the screen, so it has to be added before Pinned, Cover or Band
    // is called. The error names the object that lacks one.
    const auto* panel = object_->GetInParents<WidgetPanel>();
    if (!panel) throw std::logic_error(fmt::format("\"{}\" lies in no panel", object_->name()));
    return panel->object();
}

Builder Builder::Group(std::string name, Vec2 at) const {
    SceneObject& group = Child(std::move(name), at);
    group.Add<Widget>();
    // The group inherits the wrap width. A Builder made from a component starts with none, so
    // texts on a card need a box of their own.
    return Builder(group, textWidth_);
}

Builder Builder::Pinned(std::string name, Pivot point, Vec2 offset) const {
    const Builder group = Group(std::move(name));
    group.object().Get<Widget>()->PinTo(Screen(), point, offset);
    return group;
}

SpriteWidget& Builder::Sprite(std::string_view name, Vec2 at, Vec2 size) const {
    auto& sprite = Child(std::string(name), at).Add<SpriteWidget>();
    sprite.SetSprite(AtlasWith(name), name);
    sprite.size = size;
    return sprite;
}

SpriteWidget& Builder::Icon(std::string_view name, Vec2 at, float side) const {
    SpriteWidget& icon = Sprite(name, at, Vec2(side));
    icon.keepAspect = true;
    return icon;
}

SpriteWidget& Builder::Shape(std::string_view name, Color color, Vec2 at, Vec2 size) const {
    SpriteWidget& shape = Sprite(name, at, size);
    shape.color = color;
    return shape;
}

TextureWidget& Builder::Texture(Vec2 at, Vec2 size) const {
    auto& texture = Child("Picture", at).Add<TextureWidget>();
    texture.size = size;
    texture.keepAspect = true;
    return texture;
}

SpriteWidget& Builder::Picture(Vec2 at, float scale) const {
    const Builder portrait = Group("Portrait", at);
    portrait.object().transform().SetLocalScale(Vec3(scale));
    // The ledge comes last to hide the guest's lower edge. The guest is returned so that the
    // caller can change it for another.
    portrait.Shape("circle", Palette::MINT, {0, 0}, {232, 232});
    SpriteWidget& guest = portrait.Sprite(GameData::GetGuestSpriteName(1), {0, 12});
    portrait.Sprite("ledge", {0, -106}, {280, 28});
    return guest;
}

CrateParts Builder::Crate(Vec2 at, float side, int level) const {
    // The number is a child of the picture, so its place, style and box are scaled by hand: a side
    // of half Sizes::CRATE gives 0.5 for all three.
    const float scale = side / Sizes::CRATE;
    TextureWidget& picture = Texture(at, Vec2(side));
    picture.SetPicture(GameData::GetUnitTexture(UnitType::Block, level));
    return {picture, Builder(picture).Line(
                         GameData::ConvertLevelToLabel(level), Sizes::CRATE_NUMBER_AT * scale,
                         TextStyles::CrateNumber(scale), Sizes::CRATE_NUMBER_BOX.x * scale)};
}

Builder Builder::Rays(Vec2 at, float side, Color color) const {
    const Builder light = Group("Rays", at);
    // The rays turn while the glow stays still at 0.7 of their size: 168 for a side of 240.
    Motions::Spin(light.Shape("rays", color, {}, Vec2(side)).object(), 18);
    light.Shape("glow", color, {}, Vec2(side * 0.7F));
    return light;
}

SpriteWidget& Builder::Spinner(Vec2 at) const {
    SpriteWidget& spinner = Group("Spinner", at).Sprite("spinner");
    Motions::Spin(spinner.object(), 0.9F);
    return spinner;
}

SpriteWidget& Builder::Cover(Color color) const {
    // It has no size of its own; the anchor to the panel stretches it.
    SpriteWidget& cover = Shape("cover", color, {}, {});
    cover.SetAnchor(Screen());
    return cover;
}

SpriteWidget& Builder::Band(std::string_view name, AnchorPoint bottom, AnchorPoint top) const {
    SpriteWidget& band = Sprite(name);
    band.type = SpriteType::Tiled;
    band.SetAnchor(Screen());
    // Replaces just the two heights, so the sides stay on the panel's edges as SetAnchor left
    // them.
    band.anchors.bottom = bottom;
    band.anchors.top = top;
    return band;
}

void Builder::Kitchen(AnchorPoint counterTop) const {
    constexpr float COUNTER_HEIGHT = 48;
    Band("wall", counterTop, {.relative = 1});
    Band("wood", {.relative = 0}, counterTop);
    // Drawn over the top 48 of the wood. For a top of {0.5, -190} the counter reaches from half
    // the screen less 238 up to half less 190.
    Band("counter", {counterTop.relative, counterTop.offset - COUNTER_HEIGHT}, counterTop);
}

LabelWidget& Builder::Text(std::string_view text, Vec2 at, const TextStyle& style, Vec2 box) const {
    SceneObject& child = Child("Label", at);
    auto& label = child.Add<LabelWidget>();
    label.style = style;
    // A box without a width falls back to the builder's own, and zero in both means no wrapping. A
    // height of zero sets no limit to shrink to.
    label.size = {box.x > 0 ? box.x : textWidth_, box.y};
    label.SetText(text);
    // Just keys get the localizing component; a plain text or a number stays as it was given.
    if (text.starts_with('@')) child.Add<UILocalizedText>();
    return label;
}

LabelWidget& Builder::Line(std::string_view text, Vec2 at, const TextStyle& style,
                           float width) const {
    // A width of zero takes the builder's: on one made with 600, such a line shrinks to fit 600.
    LabelWidget& label = Text(text, at, style, {width, 0});
    label.wrap = false;
    return label;
}

LabelWidget& Builder::Ribbon(std::string_view text, Vec2 at, float width, Tone tone) const {
    constexpr float TAILS = 116;
    const Builder ribbon(Sprite(TonedSprite("ribbon", tone), at, {width, 104}));
    // The ribbon's tails hold no text, so a ribbon 500 wide leaves 384 for the title.
    return ribbon.Line(text, {0, 12}, TextStyles::Loud(46), width - TAILS);
}

LabelWidget& Builder::Badge(std::string_view text, Vec2 at, float width,
                            std::string_view sprite) const {
    const Builder badge(Sprite(sprite, at, {width, 44}));
    return badge.Line(text, {0, 1}, TextStyles::Number(24), width - 10);
}

CountParts Builder::IconWithCount(std::string_view icon, std::string_view count, Vec2 at,
                                  float side) const {
    const Builder group = Group("Count", at);
    // Place, font and width all follow the icon's side: 144 puts the count at y -66.24, in size 48
    // and at most 201.6 wide.
    return {group.Icon(icon, {}, side),
            group.Line(count, {0, -side * 0.46F}, TextStyles::Number(12 + side / 4), side * 1.4F)};
}

CountParts Builder::CoinPill(Vec2 at) const {
    const Builder pill(Sprite("pill", at, {230, 64}));
    TextStyle style = TextStyles::Body(32);
    // Takes the digits' font but keeps the size and color of body text.
    style.font = TextStyles::Number().font;
    return {pill.Icon("coin", {-86, 0}, 74), pill.Line("0", {25, -1}, style, 140)};
}

CountParts Builder::CoinCounter(Vec2 at) const {
    const CountParts pill = CoinPill(at);
    // The pill's "0" stands until the binding sets the player's coins.
    BindNumber(pill.count, DataKey::COIN);
    return pill;
}

}  // namespace Tarvo
