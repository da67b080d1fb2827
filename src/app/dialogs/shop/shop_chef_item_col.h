#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace Tarvo {

class Button;
class TextureWidget;

/// One chef in the shop's grid. A tap selects a chef that the player owns.
class ShopChefItemCol : public Component {
public:
    std::vector<Ref<TextureWidget>> texUnit;
    std::vector<Ref<SceneObject>> widNewMark;
    Ref<SceneObject> widLocked;
    Ref<SceneObject> widNormal;
    Ref<SceneObject> widSelected;
    Ref<Button> btnAction;

    /// `onChanged` is called when this cell's chef has been selected.
    void Init(int unitId, Action onChanged);

    int unitId() const { return unitId_; }

    void UpdateState();
    /// A chef that is not owned keeps the cell's last picture, which its locked look hides.
    void UpdateTexture();
    void OnClick_Action();

protected:
    void OnBeforeFirstFrame() override;

private:
    int unitId_ = -1;
    bool isUnlocked_ = false;
    bool isSelected_ = false;
    Action onChanged_;
};

}  // namespace Tarvo
