/*
 * Keeps a list of loans, one for each target that shows a borrowed look, holding the shared clone
 * and the materials that its renderers had before. The setters for grey, brightness, white and
 * tint go through `Show`, which registers the look on demand, puts the clone on the renderers and
 * hands it back for adjustment. `SetAlpha` instead reuses whatever loan exists. Reverting ends a
 * loan, and registering another shader reverts first.
 */
#include "scene/render/material_cache_manager.h"

#include <algorithm>

#include "engine/draw/renderers/sorting_group.h"
#include "scene/render/material_extension.h"

namespace Tarvo {

bool MaterialCacheManager::RegisterMaterial(SceneObject& target, std::string_view shaderName) {
    // A repeated call with the same shader keeps the clone, so a look can be adjusted every frame
    // without cloning again. This false does not mean failure, which is why `Show` looks the loan
    // up instead of using the result.
    if (const Loan* loan = Find(target); loan && loan->clone->shader == shaderName) return false;
    // Has to come before the origins are collected, or the old clone would be recorded as a
    // renderer's own material.
    RevertMaterial(target);
    std::erase_if(loans_, [](const Loan& loan) { return !loan.target; });

    std::vector<Origin> origins;
    for (Renderer* renderer : target.GetAllInBranch<Renderer>()) {
        // A group would lay the look over its members a second time.
        if (dynamic_cast<SortingGroup*>(renderer)) continue;
        origins.push_back({renderer, renderer->material});
    }
    if (origins.empty()) return false;
    loans_.push_back({target, CloneMaterial(origins.front().material, shaderName), origins});
    return true;
}

void MaterialCacheManager::SetMaterial(SceneObject& target, const MaterialPtr& mat) {
    const Loan* loan = Find(target);
    if (!loan) return;
    for (const Origin& origin : loan->origins) {
        if (origin.renderer) origin.renderer->material = mat;
    }
}

void MaterialCacheManager::SetGray(SceneObject& target) {
    Show(target, SHADER_GRAY_SCALE_VERT);
}

void MaterialCacheManager::SetBrightness(SceneObject& target, float rate) {
    if (Material* clone = Show(target, SHADER_UNLIT_ALPHA)) {
        MaterialExtension::SetBrightness(*clone, rate);
    }
}

void MaterialCacheManager::SetWhite(SceneObject& target, float alpha) {
    if (Material* clone = Show(target, SHADER_WHITE)) MaterialExtension::SetAlpha(*clone, alpha);
}

void MaterialCacheManager::SetTint(SceneObject& target, Color color) {
    if (Material* clone = Show(target, SHADER_TINT)) MaterialExtension::SetColor(*clone, color);
}

void MaterialCacheManager::SetAlpha(SceneObject& target, float alpha) {
    if (!Find(target) && !RegisterMaterial(target, SHADER_GRAY_ALPHA)) return;
    // Looked up only now, because registering can erase and append loans and so move them in
    // memory.
    const Loan& loan = *Find(target);
    // The clone keeps its last alpha here: after 0.4 and then 1, it still holds 0.4 while hidden.
    if (alpha >= 1) return loan.ShowOrigins();
    MaterialExtension::SetAlpha(*loan.clone, alpha);
    SetMaterial(target, loan.clone);
}

void MaterialCacheManager::RevertMaterial(const Ref<SceneObject>& target) {
    const Loan* loan = target ? Find(target) : nullptr;
    if (!loan) return;
    loan->ShowOrigins();
    // `Find` returns a pointer into the vector, so the subtraction gives the index. The erase
    // comes last because it destroys the origins that were just shown.
    loans_.erase(loans_.begin() + (loan - loans_.data()));
}

void MaterialCacheManager::Loan::ShowOrigins() const {
    for (const auto& [renderer, material] : origins) {
        if (renderer) renderer->material = material;
    }
}

MaterialCacheManager::Loan* MaterialCacheManager::Find(const Ref<SceneObject>& target) {
    const auto found = std::ranges::find(loans_, target, &Loan::target);
    return found == loans_.end() ? nullptr : &*found;
}

Material* MaterialCacheManager::Show(SceneObject& target, std::string_view shaderName) {
    RegisterMaterial(target, shaderName);
    const Loan* loan = Find(target);
    if (!loan) return nullptr;
    SetMaterial(target, loan->clone);
    return loan->clone.get();
}

}  // namespace Tarvo
