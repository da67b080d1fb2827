/*
 * Shows a chef as locked, owned or selected, and turns a tap into a selection. UpdateState reads
 * GameData and caches two flags on which the picture and the tap rely, so it has to run before
 * UpdateTexture.
 */
#include "app/dialogs/shop/shop_chef_item_col.h"

#include <algorithm>

#include "engine/widgets/button.h"
#include "engine/widgets/texture_widget.h"
#include "storage/game/game_data.h"

namespace Tarvo {

void ShopChefItemCol::OnBeforeFirstFrame() {
    // Hooked here rather than in Init, which runs again when the row gets new data and would add a
    // second handler.
    btnAction->onClick.Add({this, &ShopChefItemCol::OnClick_Action});
}

void ShopChefItemCol::Init(int unitId, Action onChanged) {
    unitId_ = unitId;
    onChanged_ = std::move(onChanged);
    UpdateState();
    UpdateTexture();
}

void ShopChefItemCol::UpdateState() {
    const GameData& data = GameData::instance();
    isUnlocked_ = data.IsUnlockedChef(unitId_);
    isSelected_ = isUnlocked_ && data.GetSelectedChef() == unitId_;
    const bool isNew = isUnlocked_ && std::ranges::count(data.GetNewChefs(), unitId_) > 0;

    for (const Ref<SceneObject>& mark : widNewMark) mark->SetActive(isNew);
    widLocked->SetActive(!isUnlocked_);
    widNormal->SetActive(isUnlocked_ && !isSelected_);
    widSelected->SetActive(isSelected_);
    btnAction->SetIsEnabled(!isSelected_);
}

void ShopChefItemCol::UpdateTexture() {
    if (!isUnlocked_) return;
    for (const auto& texture : texUnit) texture->SetPicture(GameData::GetChefThumbnail(unitId_));
}

void ShopChefItemCol::OnClick_Action() {
    if (!isUnlocked_ || isSelected_) return;
    GameData::instance().SetSelectedChef(unitId_);
    // The cell does not redraw itself; the list's callback updates its items, so that the chef
    // selected before loses its mark too.
    onChanged_();
}

}  // namespace Tarvo
