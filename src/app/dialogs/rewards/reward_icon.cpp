/*
 * Turns a reward into the sprite and the text that stand for it.
 */
#include "app/dialogs/rewards/reward_icon.h"

#include "engine/widgets/label_widget.h"
#include "engine/widgets/sprite_widget.h"

namespace Tarvo::RewardIcon {

std::string_view SpriteName(ProductItemType type) {
    switch (type) {
        case ProductItemType::coin: return "SkillCoin";
        case ProductItemType::bomb: return "SkillBomb";
        case ProductItemType::levelUp: return "SkillLevelup";
        case ProductItemType::shuffle: return "SkillShake";
        // The empty name tells Show to leave the sprite alone. A revive, for one, ends up here.
        default: return {};
    }
}

std::string AmountText(int amount) {
    return "+" + std::to_string(amount);
}

void Show(SpriteWidget& icon, ProductItemType type) {
    if (const std::string_view name = SpriteName(type); !name.empty()) icon.SetSprite("ui", name);
}

// The amount is written even when the type has no icon, so the label never keeps an old text.
void Show(SpriteWidget& icon, LabelWidget& amount, const ChestProduct& reward) {
    Show(icon, reward.type);
    amount.SetText(AmountText(reward.amount));
}

}  // namespace Tarvo::RewardIcon
