#pragma once

#include <compare>
#include <cstdint>
#include <span>
#include <vector>

namespace Tarvo {

class Canvas;
class Renderer;
class SceneObject;
class SortingGroup;

/// Puts the enabled renderers into the order in which they are drawn.
class DrawOrder {
public:
    /// Hands each sorting group its members, and answers the renderers that are in none.
    std::span<Renderer* const> Sort();

private:
    struct Key {
        int layer;
        int order;
        int queue;
        float nearness;
        std::uint64_t creation;

        // clang-tidy 14 reads the defaulted comparison as a comparison with 0.
        // NOLINTNEXTLINE(modernize-use-nullptr)
        auto operator<=>(const Key&) const = default;
    };

    struct Entry {
        Key key;
        Renderer* renderer;
        SortingGroup* asGroup;
    };

    struct Group {
        const SceneObject* object;
        SortingGroup* group;
    };

    void Collect();
    SortingGroup* NearestGroup(const SceneObject* object) const;

    std::vector<Entry> entries_;
    std::vector<Group> groups_;
    std::vector<Renderer*> ungrouped_;
};

/// Lets a renderer draw with its own transform and colour, and logs what it throws.
void DrawRenderer(Renderer& renderer, Canvas& canvas);

}  // namespace Tarvo
