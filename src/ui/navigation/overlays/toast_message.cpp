/*
 * Shows a toast's text and, for the animated kind, ends it after the clip's duration.
 */
#include "ui/navigation/overlays/toast_message.h"

#include "engine/widgets/label_widget.h"
#include "scene/animation/animation_end_listener.h"
#include "ui/localization/localization_pack.h"

namespace Tarvo {

void ToastMessage::SetMessage(const std::string& message, int toastId) {
    id = toastId;
    lblMessage->SetText(message.starts_with('@') ? LocalizationPack::Get(message) : message);
}

void ToastMessageAnim::Show(Action onEnded) {
    ToastMessage::Show(std::move(onEnded));
    transform().SetLocalPosition(pos);
    anim->Play();
    delayCall_ = TaskUtil::DelayCall(anim->duration(), {this, [this] { End(); }});
}

void ToastMessageAnim::Stop() {
    // The base drops the callback, and stopping the delayed call keeps an old timer from ending a
    // later Show.
    ToastMessage::Stop();
    anim->Stop();
    delayCall_.Stop();
}

}  // namespace Tarvo
