#include "app/dialogs/book/panel_book.h"

#include "app/dialogs/book/book_list.h"
#include "engine/widgets/button.h"

namespace Tarvo {

void PanelBook::OnStart() {
    btnClose->onClick.Add({this, [this] { Close(); }});
    scrollView->SetDepth(panelDepth() + 2);
    scrollView->Init();
}

}  // namespace Tarvo
