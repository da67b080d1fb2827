/*
 * Draws a list's hollow, hangs a clipped view with its rows inside, and stores the panel, scroll
 * view and rows on the list.
 */
#include "content/theme/lists.h"

#include "engine/widgets/widget_panel.h"
#include "ui/list/list_wrap_content.h"
#include "ui/list/scroll_view_list_base.h"

namespace Tarvo {

void BuildList(ScrollViewListBase& list, Vec2 size, int pitch) {
    constexpr float RIM = 8;
    Builder(list).Sprite("slot", {}, size);

    SceneObject& view = list.object().AddChild("View");
    list.uiPanel = view.Add<WidgetPanel>();
    list.uiPanel->depth = 1;
    list.uiPanel->clips = true;
    // Trims the rim above and below only: a height of 600 shows rows from -292 to 292.
    list.uiPanel->clipRegion = {-size.x / 2, RIM - size.y / 2, size.x, size.y - 2 * RIM};
    list.scrollView = view.Add<ScrollView>();
    list.wrapContent = view.AddChild("Rows").Add<ListWrapContent>();
    list.wrapContent->itemSize = pitch;
}

}  // namespace Tarvo
