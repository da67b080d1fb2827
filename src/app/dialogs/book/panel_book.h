#pragma once

#include "ui/navigation/panel_base.h"

namespace Tarvo {

class BookList;

/// The collection book of the dishes made so far.
class PanelBook : public PanelBase {
public:
    Ref<Button> btnClose;
    Ref<BookList> scrollView;

protected:
    /// The pages are filled before the book pops, so that they come in with it.
    void OnBeforeOpenning() override;
    void OnStart() override;
};

}  // namespace Tarvo
