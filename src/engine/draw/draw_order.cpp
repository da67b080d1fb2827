/*
 * Sorts the enabled renderers and deals them out to their sorting groups. Collect gathers entries
 * and groups anew, and Sort then walks the ordered entries, so each group's list and the ungrouped
 * one come out already in order. The returned span views a member that the next Sort refills.
 */
#include "engine/draw/draw_order.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/draw/canvas.h"
#include "engine/draw/renderers/looks.h"
#include "engine/draw/renderers/sorting_group.h"

namespace Tarvo {
namespace {

int LayerRank(std::string_view name) {
    return name == "Background" ? -1 : name == "Foreground" ? 1 : 0;
}

}  // namespace

std::span<Renderer* const> DrawOrder::Sort() {
    Collect();
    std::ranges::sort(entries_, {}, &Entry::key);
    // Ordered by address, as the binary search in NearestGroup needs.
    std::ranges::sort(groups_, {}, &Group::object);

    ungrouped_.clear();
    for (const auto& [key, renderer, asGroup] : entries_) {
        if (asGroup && asGroup->drawnByOwner) continue;
        const SceneObject& object = renderer->object();
        // A group starts looking at its parent, or it would find itself and become its own member.
        SortingGroup* group = NearestGroup(asGroup ? object.parent() : &object);
        (group ? group->renderers_ : ungrouped_).push_back(renderer);
    }
    return ungrouped_;
}

void DrawOrder::Collect() {
    entries_.clear();
    groups_.clear();
    for (Renderer* renderer : Renderer::allEnabled()) {
        const float z = renderer->transform().position().z;
        // Fields compare from first to last, and creation settles ties. Negating z puts the far
        // ones first: 10 gives -10, ahead of -2. A NaN would break the sort's ordering, so it
        // counts as 0.
        const Key key{LayerRank(renderer->sortingLayer), renderer->sortingOrder,
                      renderer->renderQueue, std::isnan(z) ? 0 : -z, renderer->creationNumber()};
        auto* group = dynamic_cast<SortingGroup*>(renderer);
        entries_.push_back({key, renderer, group});
        if (!group) continue;
        group->renderers_.clear();
        groups_.push_back({&group->object(), group});
    }
}

SortingGroup* DrawOrder::NearestGroup(const SceneObject* object) const {
    for (; object; object = object->parent()) {
        const auto found = std::ranges::lower_bound(groups_, object, {}, &Group::object);
        if (found != groups_.end() && found->object == object) return found->group;
    }
    return nullptr;
}

void DrawRenderer(Renderer& renderer, Canvas& canvas) {
    // The scope lies outside the guard, so the canvas state is restored even after a throw.
    const Canvas::Scope scope(canvas);
    canvas.SetTransform(renderer.transform().localToWorld());
    canvas.Tint(renderer.color);
    Guarded(
        [&] { renderer.material ? DrawWithMaterial(renderer, canvas) : renderer.Draw(canvas); });
}

}  // namespace Tarvo
