#pragma once

#include <string>

#include "storage/game/economy_types.h"

namespace Tarvo {

class LabelWidget;
class SpriteWidget;

/// How every dialog draws a reward.
namespace RewardIcon {

/// Empty for a type that has no icon.
std::string_view SpriteName(ProductItemType type);
/// Such as "+150".
std::string AmountText(int amount);

/// A type that has no icon leaves the sprite as it is.
void Show(SpriteWidget& icon, ProductItemType type);
void Show(SpriteWidget& icon, LabelWidget& amount, const ChestProduct& reward);

}  // namespace RewardIcon
}  // namespace Tarvo
