/*
 * Adds a chef to the player's as soon as the dialog is set up, so closing it without selecting
 * still keeps the chef. The select button only makes that chef the current one.
 */
#include "app/dialogs/rewards/panel_reward_chef.h"

#include <algorithm>
#include <iterator>

#include "core/collections/list_extension.h"
#include "engine/widgets/button.h"
#include "engine/widgets/texture_widget.h"
#include "storage/game/constants.h"
#include "storage/game/game_data.h"

namespace Tarvo {
namespace {

int DrawUnownedChef() {
    std::vector<int> unowned;
    std::ranges::copy_if(Constants::CHEF_IDS, std::back_inserter(unowned),
                         [](int id) { return !GameData::instance().IsUnlockedChef(id); });
    return ListExtension::Choice(unowned);
}

}  // namespace

void PanelRewardChef::Init(const ProductInfo& product) {
    VPanelCompleteBuy::Init(product);
    // The drawn id is kept, so that the chef added, the one pictured and the one selected are the
    // same.
    unitId_ = product.id != 0 ? product.id : DrawUnownedChef();
    GameData::instance().AddChef(unitId_);
    texChef->SetPicture(GameData::GetChefThumbnail(unitId_));
}

void PanelRewardChef::OnStart() {
    VPanelCompleteBuy::OnStart();
    btnSelect->onClick.Add({this, &PanelRewardChef::OnClick_Select});
}

void PanelRewardChef::OnClick_Select() {
    GameData::instance().SetSelectedChef(unitId_);
    Close();
}

}  // namespace Tarvo
