#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace Tarvo {

class ScrollViewListBase;

/// A row object of a recycled list. It shows one record at a time, and is given another whenever it
/// has scrolled out of sight.
class ScrollViewItemBase : public Component {
public:
    /// The record of one row. The list finds rows by their id.
    struct DataBase {
        explicit DataBase(int id) : dataId(id) {}
        virtual ~DataBase() = default;

        int dataId;
    };
    using DataPtr = std::shared_ptr<DataBase>;

    /// Optional: its local x is how far the list's distance effect moves the row's children.
    Ref<Transform> moveLimitMark;

    void Init(int wrapIndex, ScrollViewListBase& scrollView);

    int wrapIndex() const { return wrapIndex_; }
    const Ref<ScrollViewListBase>& scrollView() const { return scrollView_; }
    const DataPtr& data() const { return data_; }

    /// -1 while it has no record.
    int GetDataId() const { return data_ ? data_->dataId : -1; }

    /// Takes a record without drawing it.
    void SetBaseData(const DataPtr& data) { data_ = data; }

    virtual void OnBeforeDestroy() {}
    /// Takes a record; an override calls this one and then draws.
    virtual void SetData(const DataPtr& data) { SetBaseData(data); }
    virtual void SetScale(float scale) { GetScaleTarget().SetLocalScale(scale); }
    virtual Transform& GetScaleTarget() { return transform(); }
    virtual void SetFocus(bool /*focus*/) {}

    /// Puts the row's children that far to the right of where they stood at first.
    virtual void MoveVisual(float distance);
    void MoveVisualToLeft(float rate) { MoveVisual(-moveLimit_ * rate); }
    void MoveVisualToRight(float rate) { MoveVisual(moveLimit_ * rate); }

protected:
    ScrollViewItemBase() = default;

private:
    struct Visual {
        Ref<Transform> child;
        float originX;
    };

    int wrapIndex_ = 0;
    DataPtr data_;
    Ref<ScrollViewListBase> scrollView_;
    std::vector<Visual> visuals_;
    float moveLimit_ = 0;
    float curMoveX_ = 0;
};

}  // namespace Tarvo
