/*
 * Chains tweeners through their finish callbacks: the end of one starts the next, and the end of
 * the last reports the sequence as finished and switches it off.
 */
#include "ui/tweens/tween_sequence.h"

namespace Tarvo {

void TweenSequence::OnCreated() {
    for (const Ref<WidgetTweener>& entry : tweeners) {
        if (!entry) continue;
        entry->onFinished.Add({this, &TweenSequence::OnEntryFinished});
        entry->SetEnabled(false);
    }
}

void TweenSequence::OnDisabled() {
    for (const Ref<WidgetTweener>& entry : tweeners) {
        if (entry) entry->SetEnabled(false);
    }
    WidgetTweener::OnDisabled();
}

void TweenSequence::PlayEntry(int index) {
    currentTweenIndex_ = index;
    // The index is stored before this check, so `OnEntryFinished` can tell the end of the list
    // from an empty entry.
    if (index >= std::ssize(tweeners) || !tweeners[index]) return;
    WidgetTweener& entry = *tweeners[index];
    entry.SetTweenFactor(entry.isForward() ? 0 : 1);
    entry.SetEnabled(true);
}

void TweenSequence::OnEntryFinished() {
    PlayEntry(currentTweenIndex_ + 1);
    if (currentTweenIndex_ < std::ssize(tweeners)) return;
    onFinished.Execute();
    SetEnabled(false);
}

}  // namespace Tarvo
