/*
 * Carries a pooled effect through one use: chained setters place it and store its callback, and
 * `Release` undoes the registration and hands the object back. `OnFinished` is the same exit with
 * the callback run first.
 */
#include "board/effects/vfx_base.h"

#include "board/environment/game_environment.h"
#include "core/pools/object_pool.h"
#include "ui/util/widget_util.h"

namespace Tarvo {

bool VfxBase::IsLive() const {
    return ObjectPool::IsSpawned(object());
}

VfxBase& VfxBase::Regist(Ref<GameEnvironment> env, int groupId) {
    env_ = env;
    groupId_ = groupId;
    if (env_) env_->AddVfx(*this);
    return *this;
}

VfxBase& VfxBase::SetOnFinished(Action onFinished) {
    onFinished_ = std::move(onFinished);
    return *this;
}

VfxBase& VfxBase::SetScale(float scale) {
    transform().SetLocalScale(scale);
    return *this;
}

VfxBase& VfxBase::SetPos(Vec3 pos) {
    transform().SetLocalPosition(pos);
    transform().SetRotation(Quat());
    return *this;
}

VfxBase& VfxBase::SetPosUI(Transform& target) {
    WidgetUtil::SetPosition(object(), target);
    return *this;
}

void VfxBase::Release() {
    // `env_` is emptied before the board is told, so a `Release` made from within `RemoveVfx`
    // would not remove the effect twice.
    if (env_) std::exchange(env_, {})->RemoveVfx(*this);
    // The object will be reused, and its next user must not inherit this callback.
    onFinished_ = {};
    for (const auto& part : hideBeforeInit) part->SetActive(false);
    ObjectPool::Recycle(object());
}

void VfxBase::OnFinished() {
    Guarded([this] { onFinished_.CallOnce(); });
    Release();
}

}  // namespace Tarvo
