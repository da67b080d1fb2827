/*
 * Fills the book's list, at a depth above the panel's own, and wires the close button.
 */
#include "app/dialogs/book/panel_book.h"

#include "app/dialogs/book/book_list.h"
#include "engine/widgets/button.h"

namespace Tarvo {

void PanelBook::OnBeforeOpenning() {
    scrollView->SetDepth(panelDepth() + 2);
    scrollView->Init();
}

void PanelBook::OnStart() {
    btnClose->onClick.Add({this, [this] { Close(); }});
}

}  // namespace Tarvo
