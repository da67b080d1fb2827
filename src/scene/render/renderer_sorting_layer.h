#pragma once

#include <string>
#include <vector>

#include "engine/draw/renderers/renderer.h"

namespace Tarvo {

/// Gives some renderers a sorting layer and an order in it, in its first frame.
class RendererSortingLayer final : public Component {
public:
    Ref<Renderer> target;
    std::vector<Ref<Renderer>> targets;
    std::string sortingLayer;
    int sortingOrderInLayer = 0;

protected:
    void OnBeforeFirstFrame() override {
        Sort(target);
        for (const Ref<Renderer>& renderer : targets) Sort(renderer);
    }

private:
    void Sort(const Ref<Renderer>& renderer) const {
        if (!renderer) return;
        renderer->sortingLayer = sortingLayer;
        renderer->sortingOrder = sortingOrderInLayer;
    }
};

}  // namespace Tarvo
