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
    void OnStart() override;
};

}  // namespace Tarvo
