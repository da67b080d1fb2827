#include "content/panels/panels.h"

#include "ui/navigation/navigation_tables.h"
#include "ui/navigation/panel_type.h"

namespace Tarvo {

void RegisterPanels([[maybe_unused]] PanelTemplates& table) {
    // Launch and title

    // Ads and rewards

    // During a run

    // Menus
}

}  // namespace Tarvo
