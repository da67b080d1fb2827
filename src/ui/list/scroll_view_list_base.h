#pragma once

#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/widgets/pivot.h"
#include "engine/widgets/widget_callback.h"
#include "ui/list/scroll_view_item_base.h"

namespace Tarvo {

class Button;
class CenterOnChild;
class ListWrapContent;
class ScrollBar;
class ScrollView;
class WidgetPanel;

/// A scrolling list that shows any number of records with a handful of row objects. Its template
/// needs an object with a clipping panel and a scroll view, and below that an empty one with the
/// wrap content; the rows align themselves with the view.
class ScrollViewListBase : public Component {
public:
    using DataPtr = ScrollViewItemBase::DataPtr;
    using DataList = std::vector<DataPtr>;
    using ItemList = std::vector<Ref<ScrollViewItemBase>>;

    enum class InitialFocusType { UseChildCentering, DirectMove };

    /// What the rows are made of, and which one is focused first.
    struct Config {
        /// Used when `itemTemplateRef` is empty.
        std::string itemTemplatePath;
        Template itemTemplateRef;
        InitialFocusType initialFocusType = InitialFocusType::UseChildCentering;
        int dataIndex = 0;

        Template itemTemplate() const;
    };

    Ref<WidgetPanel> uiPanel;
    Ref<ScrollView> scrollView;
    Ref<ListWrapContent> wrapContent;
    /// The bar and the page buttons are optional.
    Ref<ScrollBar> scrollbar;
    Ref<Button> btnScrollUp;
    Ref<Button> btnScrollDn;
    /// Cells per row, for the derived list.
    int columns = 0;
    /// Whether the first fully shown row takes the focus whenever a drag or a move ends.
    bool useFocusIndexUpdater = false;

    /// Spreads each row's children sideways by the row's distance from `centerMark`, fully at the
    /// distance of `maxDistanceMark`.
    bool itemDistanceAct = false;
    Ref<Transform> maxDistanceMark;
    Ref<Transform> centerMark;

    /// Scales the rows by `scaleFactor`, and those within `distLimit` of the world's origin by up
    /// to 1 + `scaleMax` times that.
    bool itemScaleAct = false;
    float distLimit = 1;
    float scaleMax = 1;
    float scaleFactor = 1;

    WidgetCallbackList onDragStarted;
    WidgetCallbackList onDragFinished;
    WidgetCallbackList onMoveStarted;
    /// Its parameter is the `DataPtr` of the row that is being centred.
    WidgetCallbackList onMoveWillFinished;
    WidgetCallbackList onMoveFinished;

    /// Set once the rows exist and the first focus is made. A derived list clears it before `Init`.
    bool started = false;

    /// Builds the rows as soon as the wrap content has had its first frame. Does nothing without
    /// records. Throws `std::invalid_argument` when the item size is not positive.
    void Init(DataList itemDataList, Config config);

    /// Replaces the records, and keeps the scroll position as far as they reach unless `resetPos`.
    void SetDataList(DataList itemDataList, bool resetPos = false);
    void RemoveData(int dataId);

    /// Draws `data` on the row object that shows its id, if one does.
    void UpdateData(const DataPtr& data, bool focus);
    void UpdateAllItem();
    void UpdateVisibleItems() { UpdateAllItem(); }

    void SetDepth(int depth);

    const DataList& itemDataList() const { return itemDataList_; }
    /// Null or -1 when there is none.
    DataPtr GetData(int dataId) const { return DataAt(GetDataIndex(dataId)); }
    int GetDataIndex(int dataId) const;
    int GetItemIndex(int dataId) const;

    /// All row objects, the few just outside the view included.
    const ItemList& GetVisibleItems() const { return itemList_; }
    /// How many whole rows the view holds.
    int GetVisibleItemCount() const;
    int GetMaxItemNum() const { return GetVisibleItemCount() + SPARE_ITEMS; }
    virtual int GetItemSize() const;
    virtual float GetItemHalfSize() const { return static_cast<float>(GetItemSize()) / 2; }
    bool IsVertical() const;

    /// With `isDirect` it jumps so that the row is in view, and focuses the first row object;
    /// without, it centres on the record whose id is `dataIndex`.
    void FocusItem(int dataIndex, bool isDirect);
    int focusedDataIndex() const { return focusedDataIndex_; }

    bool IsItemShownPerfectly(int dataId) const;
    /// Of the fully shown rows, the one with the least id; null when there is none.
    ScrollViewItemBase* GetFirstItemOfShownPerfectly() const;
    DataPtr GetFirstItemDataOfShownPerfectly() const;
    /// Makes that row the focused one, without calling `OnFocusItem`.
    void CheckFocusedItemIndex();
    DataPtr GetFocusedItemData();

    /// Focuses a row that has a row object, and glides to it when the wrap content centres.
    void CenterOn(int dataId);
    /// Jumps to any row first.
    void CenterOnDirectly(int dataId);
    /// `smooth` chooses `CenterOnDirectly` over `CenterOn`.
    void CenterOnPrev(bool smooth) { CenterOnIndex(focusedDataIndex_ - 1, smooth); }
    void CenterOnNext(bool smooth) { CenterOnIndex(focusedDataIndex_ + 1, smooth); }

    /// Turn a page: the outermost fully shown row goes to the other end of the view.
    void OnClick_ScrollUp();
    void OnClick_ScrollDn();

    /// Unless `directly`, the bar goes a fifth of the way to the scroll position.
    void UpdateScrollBar(bool directly = false);

    /// Moves the content by `distance` towards the end of the rows (up, or to the left), without
    /// regard to its ends, and puts the bar there.
    void Move(float distance);
    /// Takes the content home, with the first row at the start of the view.
    void ResetPosition();

    /// Where the row stands in the wrap content's space with the content at home.
    Vec3 GetItemVirtualLocalPos(int dataId) const;
    /// The point of the view that the scroll view's content pivot names, in the same space.
    Vec3 GetCenterLocalPos() const;

    bool IsAllItemInClipArea() const;
    /// Whether the content has gone so far that the last row starts at or before the view.
    bool IsLastItemOutsideMin() const;
    /// Brings the last row's end to the end of the view.
    void AttachToMax();

protected:
    ScrollViewListBase() = default;

    virtual void OnBeforeCreatingItems() { ClearItems(); }
    virtual void OnFocusItem(ScrollViewItemBase& /*item*/) {}

    void ClearItems() { TrimItems(0); }

    void OnEnabled() override { StartAnimation(); }
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    static constexpr int SPARE_ITEMS = 4;

    int rowCount() const { return static_cast<int>(itemDataList_.size()); }
    float pitch() const { return static_cast<float>(GetItemSize()); }
    DataPtr DataAt(int index) const;
    ScrollViewItemBase* FindItem(int dataId) const;

    Rect ClipArea() const;
    /// A corner or side of the view by its pivot, in the wrap content's space.
    Vec3 ClipPoint(Pivot pivot) const;
    ScrollViewItemBase* FindLastItem() const;

    // Rows.
    Routine SetUp();
    void CreateItems();
    void TrimItems(int count);
    void OnUpdateListItem(int wrapIndex, int row);

    // Focus.
    void InitFocusDirect(int dataIndex);
    void InitFocusCenterOn(int dataIndex);
    void OnFocusItemObject(SceneObject& focusedItem);
    void CenterOnIndex(int index, bool smooth);
    bool IsShownPerfectly(const ScrollViewItemBase& item) const;
    std::vector<float> RowHeights() const;
    void TurnPage(float distance);

    // Motion.
    /// Goes home, moves by `distance` and draws the rows once there.
    void JumpFromHome(float distance);
    void InitScrollBar();
    void HookControls();
    void OnScrollBarChanged();
    void OnScrollDragStarted();
    void OnScrollDragFinished();
    void OnScrollMomentumMove();
    void OnScrollStopped();

    // Effects.
    /// Starts the effects that are switched on, once the list has started.
    void StartAnimation();
    Routine DoScaleAnimation();
    Routine DoDistanceAnimation();

    Config config_;
    DataList itemDataList_;
    /// In the order of the wrap content's children.
    ItemList itemList_;
    /// While it is set, a row object that is moved takes its record without drawing it.
    bool ignoreSetData_ = false;
    int focusedDataIndex_ = -1;
    Ref<CenterOnChild> childCentering_;
    RoutineHandle setUp_;
    RoutineHandle doScaleAnimation_;
    RoutineHandle doDistanceAnimation_;
};

}  // namespace Tarvo
