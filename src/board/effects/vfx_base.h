#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Tarvo {

class GameEnvironment;

/// Base of the pooled effects, which end themselves.
class VfxBase : public Component {
public:
    /// Switched off whenever the effect goes back to its pool.
    std::vector<Ref<SceneObject>> hideBeforeInit;

    int groupId() const { return groupId_; }
    bool IsLive() const;

    /// Lists the effect with the board, which can then clear it.
    VfxBase& Regist(Ref<GameEnvironment> env, int groupId);
    virtual VfxBase& Init(Action onFinished) { return SetOnFinished(std::move(onFinished)); }
    virtual VfxBase& SetOnFinished(Action onFinished);
    virtual VfxBase& SetScale(float scale);
    virtual VfxBase& SetSize(int /*size*/) { return *this; }
    VfxBase& SetPos(Vec3 pos);
    /// Places an effect of the interface over an object of the board.
    VfxBase& SetPosUI(Transform& target);

    /// Goes back to the pool without calling back.
    virtual void Release();

protected:
    /// Calls back, then goes back to the pool, also when the callback fails.
    virtual void OnFinished();

private:
    int groupId_ = -1;
    Ref<GameEnvironment> env_;
    Action onFinished_;
};

}  // namespace Tarvo
