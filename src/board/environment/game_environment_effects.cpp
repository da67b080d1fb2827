/*
 * Spawns effects on the board and in the interface from pooled templates, and keeps a list of
 * effects that can be cleared early. A spawn picks a template path, takes an instance from the
 * pool and hands it the callback before any placing or sizing; particle effects then get a
 * countdown. The item effects and the LevelUpTop effect are also registered with this environment
 * under a group number, by which ClearVfxGroup tells listed effects apart.
 */
#include <algorithm>

#include "board/effects/template_pool.h"
#include "board/effects/vfx_particles.h"
#include "board/effects/vfx_ui.h"
#include "board/environment/game_environment.h"
#include "core/collections/list_extension.h"

namespace Tarvo {
namespace {

template <class Vfx = VfxBase>
Vfx& Spawn(const char* path, Transform& parent) {
    return *Ref<Vfx>(TemplatePool::instance().SpawnTemplate(path, &parent.object()).Get<Vfx>());
}

void StartCountdown(VfxBase& vfx) {
    // For an effect that is not made of particles the cast gives null, and nothing is started.
    if (auto* particles = dynamic_cast<VfxParticleBase*>(&vfx)) particles->DestroyAfter(-1);
}

const char* PathOf(VfxEffectType type) {
    switch (type) {
        case VfxEffectType::Drop: return TemplatePool::TEMPLATE_VFX_UNIT_DROP;
        case VfxEffectType::Merge: return TemplatePool::TEMPLATE_VFX_UNIT_MERGE;
        case VfxEffectType::Coin: return TemplatePool::TEMPLATE_VFX_COIN_GET;
        case VfxEffectType::Chest: return TemplatePool::TEMPLATE_VFX_CHEST_GET;
        case VfxEffectType::LevelUpTop: return TemplatePool::TEMPLATE_VFX_LEVEL_UP_TOP_EXPLODE;
        // The item kinds, such as Bomb and Shuffle, end up here: their templates belong to the
        // interface and come from ItemPathOf.
        default: return nullptr;
    }
}

const char* ItemPathOf(VfxUIEffectType type) {
    switch (type) {
        case VfxUIEffectType::Bomb: return TemplatePool::TEMPLATE_VFX_UI_BOMB;
        case VfxUIEffectType::BombOther: return TemplatePool::TEMPLATE_VFX_UI_BOMB_OTHER;
        case VfxUIEffectType::LevelUp: return TemplatePool::TEMPLATE_VFX_UI_LEVEL_UP;
        case VfxUIEffectType::Shuffle: return TemplatePool::TEMPLATE_VFX_UI_SHUFFLE;
        // BoardFull is handled before this is asked, which leaves DoubleScore, TimeBonus and
        // TimeUp without a template.
        default: return nullptr;
    }
}

}  // namespace

void GameEnvironment::SpawnVfxEffect(VfxEffectType type, Vec3 pos, Action onFinished) {
    const char* path = PathOf(type);
    if (path == nullptr) return;
    VfxBase& vfx = Spawn(path, canvas()).Init(std::move(onFinished));
    // The group differs from ITEM_VFX_GROUP, so clearing the item effects does not release this
    // one.
    if (type == VfxEffectType::LevelUpTop) vfx.Regist(this, -1);
    if (type == VfxEffectType::Merge) {
        // The size follows the combo: with comboMin 3 it runs from 1 to 3 and grows no further.
        vfx.SetSize(GetComboVFX());
    } else {
        vfx.SetScale(1);
    }
    StartCountdown(vfx.SetPos(pos));
}

void GameEnvironment::SpawnVfxUIEffect(VfxUIEffectType type, Transform& parent,
                                       const Ref<Transform>& target, Action onFinished) {
    // This kind is not registered, scaled or placed, and target is not read, so it may be empty
    // here.
    if (type == VfxUIEffectType::BoardFull) {
        Spawn(TemplatePool::TEMPLATE_VFX_UI_BOARD_FULL, parent).Init(std::move(onFinished));
        return;
    }
    const char* path = ItemPathOf(type);
    if (path == nullptr) return;
    VfxBase& vfx =
        Spawn(path, parent).Init(std::move(onFinished)).Regist(this, ITEM_VFX_GROUP).SetScale(1);
    // Shuffle has no single target and leaves the reference unread; the other three item kinds
    // dereference it, so they need one that is set.
    if (type != VfxUIEffectType::Shuffle) vfx.SetPosUI(*target);
    StartCountdown(vfx);
}

void GameEnvironment::SpawnScoreEffect(Transform& parent, int amount, Transform& pivot) {
    // The concrete type is asked for because the Init that takes an amount is declared in
    // VfxUIScorePlus.
    Spawn<VfxUIScorePlus>(TemplatePool::TEMPLATE_VFX_UI_SCORE_PLUS, parent)
        .Init(amount)
        .SetPosUI(pivot);
}

void GameEnvironment::SpawnComboTextEffect(Transform& parent, int amount, Transform& pivot) {
    Spawn<VfxUIScorePlus>(TemplatePool::TEMPLATE_VFX_UI_COMBO_PLUS, parent)
        .Init(amount)
        .SetPosUI(pivot);
}

void GameEnvironment::SpawnComboEffect(Transform& parent) {
    Spawn(TemplatePool::TEMPLATE_VFX_UI_COMBO_SHOW, parent).Init({});
}

void GameEnvironment::AddVfx(VfxBase& vfx) {
    // Keeps each effect in the list once, however often it is added.
    if (!ListExtension::Has(vfxList_, Ref<VfxBase>(vfx))) vfxList_.emplace_back(vfx);
}

void GameEnvironment::RemoveVfx(VfxBase& vfx) {
    std::erase(vfxList_, Ref<VfxBase>(vfx));
}

void GameEnvironment::ClearVfx() {
    // The list is swapped out first, so that a RemoveVfx call made during a release changes the
    // emptied member and not the list being walked. Entries that are null or no longer live are
    // skipped.
    for (const Ref<VfxBase>& vfx : std::exchange(vfxList_, {})) {
        if (vfx && vfx->IsLive()) vfx->Release();
    }
}

void GameEnvironment::ClearVfxGroup(int groupId) {
    // Drops everything outside the group without releasing it, and leaves the rest to ClearVfx.
    // With groups 10, 10 and -1 listed and groupId 10, the last entry is only forgotten and the
    // first two are released.
    std::erase_if(vfxList_,
                  [groupId](const Ref<VfxBase>& vfx) { return !vfx || vfx->groupId() != groupId; });
    ClearVfx();
}

}  // namespace Tarvo
