/*
 * Maps each template path to its loaded source and a common flag, while the pooled objects
 * themselves are left to `ObjectPool`. The common pools are made when the singleton is created;
 * other paths get theirs through `InitPool` or at their first spawn, and lose it again in `Clear`.
 * Units take the same way as effects, after their type has been translated into a path.
 */
#include "board/effects/template_pool.h"

#include <stdexcept>

#include "board/units/unit_base.h"
#include "core/pools/object_pool.h"
#include "core/resources/template_util.h"

namespace Tarvo {
namespace {

const char* PathOf(UnitType type) {
    switch (type) {
        case UnitType::Block: return TemplatePool::TEMPLATE_UNIT_BLOCK;
        case UnitType::Coin: return TemplatePool::TEMPLATE_UNIT_COIN;
        case UnitType::Chest: return TemplatePool::TEMPLATE_UNIT_CHEST;
        case UnitType::Bomb: return TemplatePool::TEMPLATE_UNIT_BOMB;
        case UnitType::LevelUp: return TemplatePool::TEMPLATE_UNIT_LEVELUP;
        case UnitType::LevelUpTop: return TemplatePool::TEMPLATE_UNIT_LEVELUPTOP;
        default: throw std::logic_error("That kind of unit has no template");
    }
}

}  // namespace

void TemplatePool::OnCreated() {
    constexpr std::pair<const char*, int> COMMON_POOLS[] = {
        {TEMPLATE_UNIT_BLOCK, 30},          {TEMPLATE_UNIT_COIN, 3},
        {TEMPLATE_UNIT_CHEST, 3},           {TEMPLATE_UNIT_BOMB, 3},
        {TEMPLATE_UNIT_LEVELUP, 3},         {TEMPLATE_UNIT_LEVELUPTOP, 3},
        {TEMPLATE_VFX_UI_SCORE_PLUS, 3},    {TEMPLATE_VFX_UI_COMBO_PLUS, 3},
        {TEMPLATE_VFX_UI_COMBO_SHOW, 3},    {TEMPLATE_VFX_UI_BOMB, 1},
        {TEMPLATE_VFX_UI_BOMB_OTHER, 1},    {TEMPLATE_VFX_UI_LEVEL_UP, 1},
        {TEMPLATE_VFX_UI_SHUFFLE, 1},       {TEMPLATE_VFX_UI_BOARD_FULL, 1},
        {TEMPLATE_VFX_UNIT_DROP, 5},        {TEMPLATE_VFX_UNIT_MERGE, 5},
        {TEMPLATE_VFX_COIN_GET, 1},         {TEMPLATE_VFX_CHEST_GET, 3},
        {TEMPLATE_VFX_BOMB_EXPLODE, 3},     {TEMPLATE_VFX_BOMB_OTHER_EXPLODE, 3},
        {TEMPLATE_VFX_LEVEL_UP_EXPLODE, 3}, {TEMPLATE_VFX_LEVEL_UP_TOP_EXPLODE, 3},
    };
    // The last argument marks these pools as common, which is what makes them outlive `Clear`.
    for (const auto& [path, size] : COMMON_POOLS) AddPool(path, size, true);
}

void TemplatePool::AddPool(const std::string& path, int poolSize, bool isCommon) {
    const Template source = TemplateUtil::Load(path);
    // `try_emplace` leaves an existing entry untouched and reports it, so a duplicate throws
    // before a second pool is created for the path.
    if (!pool_.try_emplace(path, Entry{source, isCommon}).second) {
        throw std::logic_error(path + " has a pool already");
    }
    ObjectPool::CreatePool(source, poolSize);
}

void TemplatePool::InitPool(const std::vector<std::string>& paths, int poolSize) {
    for (const std::string& path : paths) {
        // A path that has a pool keeps it at its old size, so overlapping lists are fine here
        // although `AddPool` would throw.
        if (!pool_.contains(path)) AddPool(path, poolSize, false);
    }
}

void TemplatePool::Clear() {
    std::erase_if(pool_, [](const auto& row) {
        // The pool is emptied while the row still holds its source; the row goes once the
        // predicate returns true. A later spawn of that path loads it afresh.
        if (!row.second.isCommon) ObjectPool::ClearPool(row.second.source, true);
        return !row.second.isCommon;
    });
}

SceneObject& TemplatePool::SpawnTemplate(const std::string& path, SceneObject* parent,
                                         int poolSize) {
    // `poolSize` matters only here; for a path with a pool it is ignored.
    if (!pool_.contains(path)) AddPool(path, poolSize, false);
    // A missing parent is logged but does not stop the spawn.
    if (parent == nullptr) Log::Warning("SpawnTemplate({})", path);
    return ObjectPool::Spawn(pool_.at(path).source, parent);
}

UnitBase& TemplatePool::SpawnUnit(UnitType type, Transform& parent, Vec3 pos) {
    SceneObject& unit = SpawnTemplate(PathOf(type), &parent.object());
    // Scale and position are set at every spawn, so whatever the unit's last use left in them does
    // not carry over.
    unit.transform().SetLocalScale(1);
    unit.transform().SetLocalPosition(pos);
    return *unit.Get<UnitBase>();
}

}  // namespace Tarvo
