/*
 * Builds one grid of blocks before the first frame and then reuses it: turning a page creates
 * nothing, it only gives the same blocks new levels and rewrites the label.
 */
#include "app/test_pages/test_units.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/effects/template_pool.h"
#include "board/units/unit_kinds.h"
#include "core/resources/template_util.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label_widget.h"

namespace Tarvo {

void TestUnits::OnBeforeFirstFrame() {
    btnPrevM->onClick.Add({this, [this] { TurnPages(-mp); }});
    btnPrev->onClick.Add({this, [this] { TurnPages(-1); }});
    btnNext->onClick.Add({this, [this] { TurnPages(1); }});
    btnNextM->onClick.Add({this, [this] { TurnPages(mp); }});

    const Template block = TemplateUtil::Load(TemplatePool::TEMPLATE_UNIT_BLOCK);
    for (int i = 0; i < cols * rows; ++i) {
        SceneObject& unit = block.Instantiate(&canvas->object());
        // The grid fills row by row: with 6 columns, unit 8 lands in column 2 of row 1, both
        // counted from 0.
        unit.transform().SetLocalPosition(startPos + Vec3(unitSize * Vec2(i % cols, i / cols), 0));
        units_.emplace_back(unit.Get<UnitBlock>());
    }
    DrawPage();
}

void TestUnits::TurnPages(int count) {
    // Paging back stops at the first page; paging forward has no limit here.
    pageIndex_ = std::max(0, pageIndex_ + count);
    DrawPage();
}

void TestUnits::DrawPage() {
    const int itemsPerPage = int(units_.size());
    // With 54 blocks, page index 2 starts at level 108 and the label reads "3: 108 ~ 161".
    const int first = itemsPerPage * pageIndex_;
    for (int i = 0; i < itemsPerPage; ++i) units_[i]->SetLevel(first + i);
    lblPage->SetText(
        fmt::format("{0}: {1} ~ {2}", pageIndex_ + 1, first, first + itemsPerPage - 1));
}

}  // namespace Tarvo
