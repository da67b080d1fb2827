/*
 * Drives a scrolling list with simulated presses, drags and page buttons and compares which rows
 * the view then shows. ListTest wires view, content, bar and list together, Start fills the list,
 * and Shown reads back what the row objects drew. A few row objects serve all records, so the
 * tests compare drawn ids and not objects. Unless a test changes the pitch, row n begins at 100 n,
 * and scrolling ends at 100 times the row count less 450.
 */
#include <numeric>

#include "engine/widgets/bars/scroll_bar.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scrolling/center_on_child.h"
#include "engine/widgets/sprite_widget.h"
#include "support/widget_test.h"
#include "ui/list/list_wrap_content.h"
#include "ui/list/scroll_view_list_base.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;

class Row : public ScrollViewItemBase {
public:
    // Kept apart from the base's own id, so that a test sees what the object drew last even after
    // it was reused for another record.
    int drawnId = -1;
    int draws = 0;

    void SetData(const DataPtr& data) override {
        ScrollViewItemBase::SetData(data);
        drawnId = data->dataId;
        ++draws;
    }
};

class List : public ScrollViewListBase {
public:
    std::vector<int> focused;

    void OnFocusItem(ScrollViewItemBase& item) override { focused.push_back(item.GetDataId()); }
};

/// Rows 100 apart in a view of 450 by 450 round the origin, with a scroll bar at x = 300.
class ListTest : public WidgetTest {
protected:
    using Focus = List::InitialFocusType;

    ListTest() {
        list.uiPanel = view.panel();
        list.scrollView = view;
        list.wrapContent = view.object().AddChild("rows").Add<ListWrapContent>();
        auto& track = AddWidget<Widget>(root, {300, 0}, {40, 400});
        list.scrollbar = track.object().Add<ScrollBar>();
        list.scrollbar->background = track;
        list.scrollbar->foreground = AddWidget<SpriteWidget>(track.object(), {0, 0}, {40, 40});
    }

    static List::DataList Records(int count) {
        List::DataList records;
        for (int id = 0; id < count; ++id) records.push_back(std::make_shared<Row::DataBase>(id));
        return records;
    }

    void Start(int rows, int dataIndex = 0, Focus focus = Focus::DirectMove) {
        const Template row("row", [](SceneObject& object) {
            object.Add<Widget>().size = {90, 90};
            object.Add<Button>();
            object.Add<Row>().moveLimitMark = object.AddChild("mark", {30, 0, 0}).transform();
        });
        list.Init(Records(rows),
                  {.itemTemplateRef = row, .initialFocusType = focus, .dataIndex = dataIndex});
        RunFrames(2);
    }

    /// What the row objects that lie wholly in the view have drawn, in the order seen.
    std::vector<int> Shown() const {
        std::map<float, int> byPlace;
        for (const auto& item : list.GetVisibleItems()) {
            const float place = view.Along(Vec2(item->transform().position()));
            // The view reaches 225 from its centre and half a pitch is 50, so a row lies wholly
            // inside up to 175; the extra 0.5 absorbs rounding. At offset 0 the rows stand at
            // -175, -75, 25 and 125, and the fifth, at 225, drops out.
            if (std::abs(place) <= 175.5f) byPlace[place] = item.As<Row>()->drawnId;
        }
        std::vector<int> ids;
        ids.reserve(byPlace.size());
        for (const auto& [place, id] : byPlace) ids.push_back(id);
        return ids;
    }

    Transform& RowOf(int id) const {
        return list.GetVisibleItems().at(list.GetItemIndex(id))->transform();
    }

    List& list = root.Add<List>();
    ScrollView& view = AddPanel(root, 1, {-225, -225, 450, 450}).object().Add<ScrollView>();
};

TEST_F(ListTest, TenThousandRowsScrollWithEightObjects) {
    Start(10000);
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3));

    Vec2 finger(0, -200);
    Press(finger);
    for (int i = 0; i < 8; ++i) Move(finger += Vec2(0, 70));
    Release(finger);
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames();
        const std::vector<int> shown = Shown();
        // The first whole row is the offset divided by 100, rounded up, with the same half unit of
        // tolerance as in Shown: offset 250 gives row 3. The minimum size of 3 makes a frame that
        // shows fewer rows fail.
        std::vector<int> expected(std::max<std::size_t>(shown.size(), 3));
        std::iota(expected.begin(), expected.end(), int(std::ceil((view.offset() - 0.5f) / 100)));
        ASSERT_EQ(shown, expected) << view.offset();
    }
    EXPECT_GT(view.offset(), 1200);

    // The drag goes past the track's lower end at -200 and must still stop at the last row.
    Press({300, 190});
    Release({300, -300});
    RunSeconds(3);
    EXPECT_THAT(Shown(), ElementsAre(9996, 9997, 9998, 9999));
    EXPECT_NEAR(view.panel().WorldBounds().y, -225, 0.5);
    ASSERT_EQ(list.wrapContent->object().children().size(), 8u);
    EXPECT_EQ(list.wrapContent->object().children()[7].name(), "07");

    const Ref<Row> row = list.GetVisibleItems()[0].As<Row>();
    // Counted afresh to show that a jump over thousands of rows draws this object once, not once
    // for each row passed.
    row->draws = 0;
    list.FocusItem(5000, true);
    EXPECT_THAT(Shown(), ElementsAre(4998, 4999, 5000, 5001));
    EXPECT_EQ(row->draws, 1);
    EXPECT_NEAR(list.scrollbar->value(), 0.5, 0.001);
}

TEST_F(ListTest, DirectFocusBringsAnyRowIntoView) {
    Start(20, 3);
    EXPECT_THAT(list.focused, ElementsAre(0));
    // A row among the first four that the view holds counts as in view, wherever the list stands.
    const std::pair<int, float> cases[] = {{7, 500}, {20, 1550}, {1, 1550}, {4, 200}, {3, 200}};
    // A row out of view is placed two rows below the top: 7 gives 700 - 200 = 500. Index 20 is
    // past the last row and is held at 2000 - 450 = 1550. Rows 1 and 3 move nothing, being among
    // the first four, while 4 gives 200.
    for (const auto& [index, offset] : cases) {
        list.FocusItem(index, true);
        EXPECT_FLOAT_EQ(view.offset(), offset) << index;
    }
    list.FocusItem(15, true);
    // The second Init keeps the offset of 1300, because its start row 0 counts as in view.
    Start(20);
    EXPECT_THAT(Shown(), ElementsAre(13, 14, 15, 16));
}

TEST_F(ListTest, RowsThatFitExactlyCannotBeMoved) {
    list.wrapContent->itemSize = 150;
    Start(3);
    EXPECT_EQ(list.scrollbar->value(), 0);
    EXPECT_EQ(list.scrollbar->barSize, 1);
    Press({0, 0});
    Move({0, 100});
    EXPECT_EQ(view.offset(), 0);
}

TEST_F(ListTest, PageButtonsTurnByWholeRowsAndTheBarFollows) {
    Start(10);
    list.OnClick_ScrollDn();
    EXPECT_EQ(view.offset(), 300);
    EXPECT_EQ(list.GetFocusedItemData()->dataId, 3);
    // Another 300 would lead to 600, but ten rows end at 1000 - 450 = 550.
    list.OnClick_ScrollDn();
    EXPECT_EQ(view.offset(), 550);

    list.scrollbar->SetValue(0);
    // Each call closes a fifth of the gap to the list's own place, which is 1 at the end: 0
    // becomes 0.2, then 0.2 + 0.8 / 5 = 0.36.
    list.UpdateScrollBar();
    list.UpdateScrollBar();
    EXPECT_FLOAT_EQ(list.scrollbar->value(), 0.36f);
    list.OnClick_ScrollUp();
    EXPECT_THAT(Shown(), ElementsAre(3, 4, 5, 6));
}

TEST_F(ListTest, NewRecordsKeepThePositionAsFarAsTheyReach) {
    Start(30, 12);
    list.RemoveData(11);
    list.RemoveData(99);
    EXPECT_THAT(Shown(), ElementsAre(10, 12, 13, 14));
    // Seven rows allow an offset of 250 at most, so the earlier 1000 is cut back and row 3 is the
    // first whole one.
    list.SetDataList(Records(7));
    EXPECT_THAT(Shown(), ElementsAre(3, 4, 5, 6));
    list.SetDataList(Records(1));
    EXPECT_EQ(RowOf(0).position().y, 175);
    list.SetDataList({});
    EXPECT_EQ(list.GetFocusedItemData(), nullptr);
    list.SetDataList(Records(50), true);
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3));

    view.panel().clipRegion.height = 900;
    RunFrames();
    // Nine rows fit into 900 and four objects are spare, the same margin as 8 objects for the four
    // whole rows of the 450 view.
    EXPECT_EQ(list.GetVisibleItems().size(), 13u);
}

TEST_F(ListTest, ACarouselCentresScalesAndSpreadsItsRows) {
    view.movement = ScrollView::Movement::Horizontal;
    list.wrapContent->object().Add<CenterOnChild>();
    list.itemScaleAct = list.itemDistanceAct = true;
    list.distLimit = 200;
    list.centerMark = root.transform();
    list.maxDistanceMark = root.AddChild("far", {200, 0, 0}).transform();
    int arrivals = 0;
    list.onMoveFinished.Add([&arrivals] { ++arrivals; });
    Start(40, 38, Focus::UseChildCentering);
    RunSeconds(2);
    EXPECT_NEAR(RowOf(38).localScale().x, 2, 0.001);
    // Row 37 is 100 from the centre, half of distLimit. Of the extra size of 1 a quarter is left,
    // 0.5 squared, and the mark, found as the row's first child, stands at half of its 30.
    EXPECT_NEAR(RowOf(37).localScale().x, 1.25, 0.001);
    EXPECT_NEAR(RowOf(37).object().children()[0].transform().localPosition().x, 15, 0.01);

    list.CenterOnNext(false);
    // Row 39 is the last, so both requests end there with one arrival; the other arrival is the
    // first centring on 38.
    list.CenterOnNext(false);
    RunSeconds(2);
    EXPECT_NEAR(RowOf(39).position().x, 0, 0.01);
    EXPECT_THAT(list.focused, ElementsAre(38, 39));
    EXPECT_EQ(arrivals, 2);
}

}  // namespace
}  // namespace Tarvo
