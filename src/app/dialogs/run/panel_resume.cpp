#include "app/dialogs/run/panel_resume.h"

#include "engine/widgets/button.h"

namespace Tarvo {

void PanelResume::OnStart() {
    const Action onTap(this, &PanelResume::Continue);
    btnClose ? btnClose->onClick.Add(onTap) : CatchFallThroughTouchEvent(onTap);
}

void PanelResume::Continue() {
    if (!btnClose) CatchFallThroughTouchEvent({});
    Close();
}

}  // namespace Tarvo
