#pragma once

#include <string>

#include "core/tasks/task.h"
#include "engine/scene/component.h"

namespace Tarvo {

class AnimationEndListener;
class LabelWidget;

/// A short message at the top of the screen. The plain one stays until it is stopped.
class ToastMessage : public Component {
public:
    Ref<LabelWidget> lblMessage;
    /// How far older toasts move down for this one.
    float height = 100;
    int id = -1;

    /// A message that begins with "@" is localized.
    virtual void SetMessage(const std::string& message, int toastId);
    virtual void Show(Action onEnded) { onEnded_ = std::move(onEnded); }
    virtual void Stop() { onEnded_ = {}; }

protected:
    void End() { onEnded_.CallOnce(); }

private:
    Action onEnded_;
};

/// A toast that lasts as long as its default clip.
class ToastMessageAnim : public ToastMessage {
public:
    Ref<AnimationEndListener> anim;
    /// The local position that it starts from.
    Vec3 pos{0};

    void Show(Action onEnded) override;
    void Stop() override;

private:
    Task delayCall_;
};

}  // namespace Tarvo
