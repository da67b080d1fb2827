#pragma once

#include <string>
#include <vector>

#include "storage/game/economy_types.h"
#include "ui/navigation/panel_base.h"

namespace Tarvo {

class AttendItemCol;
class WidgetProductBuy;

/// The daily gift, shown among those of the whole week. A video doubles it.
class PanelAttend : public PanelBase {
public:
    /// Takes the gift as it is.
    Ref<Button> btnClose;
    Ref<WidgetProductBuy> btnAd;
    /// One for each day of the cycle, the first day first.
    std::vector<Ref<AttendItemCol>> items;

    /// Queues the gift of day `visitCount`, from 1 to 7, and records the visit, so that quitting
    /// neither loses the gift nor repeats it. Any other day counts as the first. `today` is the
    /// date as "yyyyMMdd".
    void Init(int visitCount, const std::string& today);

    void GoBack() override;

protected:
    void OnStart() override;
    void OnBeforeClosing() override;

private:
    void QueueRewards() const;
    void ShowRewards(int multiplier);

    void OnClick_Close();
    void OnCompleteBuy(bool success);

    std::vector<ChestProduct> rewards_;
};

}  // namespace Tarvo
