/*
 * Waits for the button or, without one, for a tap on the screen; that tap handler is cleared
 * before closing, by tap or by GoBack.
 */
#include "app/dialogs/run/panel_resume.h"

#include "engine/widgets/button.h"

namespace Tarvo {

void PanelResume::OnStart() {
    if (btnClose) {
        btnClose->onClick.Add({this, [this] { Close(); }});
    } else {
        CatchFallThroughTouchEvent({this, &PanelResume::OnClick_Screen});
    }
}

void PanelResume::GoBack() {
    if (!btnClose) CatchFallThroughTouchEvent({});
    Close();
}

void PanelResume::OnClick_Screen() {
    CatchFallThroughTouchEvent({});
    Close();
}

}  // namespace Tarvo
