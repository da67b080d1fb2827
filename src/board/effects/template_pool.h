#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/singletons/singleton_mb.h"
#include "storage/game/unit_type.h"

namespace Tarvo {

class UnitBase;

/// The pools of units and effects by template path. They are filled on first use and last for the
/// process, so that nothing is built during play.
class TemplatePool : public SingletonMB<TemplatePool> {
public:
    static constexpr int DEFAULT_POOL_SIZE = 3;

    static constexpr const char* TEMPLATE_UNIT_BLOCK = "Game/Block";
    static constexpr const char* TEMPLATE_UNIT_COIN = "Game/Coin";
    static constexpr const char* TEMPLATE_UNIT_CHEST = "Game/Chest";
    static constexpr const char* TEMPLATE_UNIT_BOMB = "Game/Bomb";
    static constexpr const char* TEMPLATE_UNIT_LEVELUP = "Game/LevelUp";
    static constexpr const char* TEMPLATE_UNIT_LEVELUPTOP = "Game/LevelUpTop";
    static constexpr const char* TEMPLATE_VFX_UI_SCORE_PLUS = "VFX_Effect/VfxUIScorePlus";
    static constexpr const char* TEMPLATE_VFX_UI_COMBO_PLUS = "VFX_Effect/VfxUIComboCount";
    static constexpr const char* TEMPLATE_VFX_UI_COMBO_SHOW = "VFX_Effect/VfxUIComboShow";
    static constexpr const char* TEMPLATE_VFX_UI_BOMB = "VFX_Effect/VfxUIItemBomb";
    static constexpr const char* TEMPLATE_VFX_UI_BOMB_OTHER = "VFX_Effect/VfxUIItemBombSub";
    static constexpr const char* TEMPLATE_VFX_UI_LEVEL_UP = "VFX_Effect/VfxUIItemLevelUp";
    static constexpr const char* TEMPLATE_VFX_UI_SHUFFLE = "VFX_Effect/VfxUIItemShuffle";
    static constexpr const char* TEMPLATE_VFX_UI_BOARD_FULL = "VFX_Effect/VfxUIBoardFull";
    static constexpr const char* TEMPLATE_VFX_UNIT_DROP = "VFX_Effect/VfxBlockDrop";
    static constexpr const char* TEMPLATE_VFX_UNIT_MERGE = "VFX_Effect/VfxBlockMerge";
    static constexpr const char* TEMPLATE_VFX_COIN_GET = "VFX_Effect/VfxCoinGet";
    static constexpr const char* TEMPLATE_VFX_CHEST_GET = "VFX_Effect/VfxChestGet";
    static constexpr const char* TEMPLATE_VFX_BOMB_EXPLODE = "VFX_Effect/VfxItemBomb";
    static constexpr const char* TEMPLATE_VFX_BOMB_OTHER_EXPLODE = "VFX_Effect/VfxItemBombSub";
    static constexpr const char* TEMPLATE_VFX_LEVEL_UP_EXPLODE = "VFX_Effect/VfxItemLevelUp";
    static constexpr const char* TEMPLATE_VFX_LEVEL_UP_TOP_EXPLODE =
        "VFX_Effect/VfxItemLevelUpBlock";

    /// Throws `std::logic_error` for a path that has a pool. `Clear` keeps the common ones.
    void AddPool(const std::string& path, int poolSize, bool isCommon);
    void InitPool(const std::vector<std::string>& paths, int poolSize);
    void Clear();

    /// A path without a pool gets one of `poolSize` first.
    SceneObject& SpawnTemplate(const std::string& path, SceneObject* parent,
                               int poolSize = DEFAULT_POOL_SIZE);
    /// Throws `std::logic_error` for a type that is never a unit on the board.
    UnitBase& SpawnUnit(UnitType type, Transform& parent, Vec3 pos);

protected:
    void OnCreated() override;

private:
    struct Entry {
        Template source;
        bool isCommon;
    };

    std::map<std::string, Entry> pool_;
};

}  // namespace Tarvo
