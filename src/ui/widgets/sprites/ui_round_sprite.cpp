#include "ui/widgets/sprites/ui_round_sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/canvas.h"

namespace Tarvo {

int UIRoundSprite::segmentCount() const {
    return static_cast<int>(std::clamp(std::ceil(round / 2), 0.0f, float(MAX_SEGMENTS)));
}

// The picture is cut into upright strips: one in the middle, and one a segment at either end.
void UIRoundSprite::Draw(Canvas& canvas) const {
    const int segments = segmentCount();
    const Rect area = DrawingArea();
    if (type != SpriteType::Simple || segments == 0 || !picture() || area.empty()) {
        return SpriteWidget::Draw(canvas);
    }
    const Rect uv = DrawingUv();
    const float radius = std::min({round, area.width / 2, area.height / 2});

    const auto vertex = [&](float x, float y) {
        const Vec2 offset(x, y);
        return Vertex{{area.min() + offset, 0}, uv.min() + uv.size() * offset / area.size(), {}};
    };
    // An edge of a strip is its x and how far it stays from the top and the bottom.
    const auto drawStrip = [&](Vec2 from, Vec2 to) {
        canvas.DrawQuad(picture()->texture.get(),
                        {vertex(from.x, from.y), vertex(from.x, area.height - from.y),
                         vertex(to.x, area.height - to.y), vertex(to.x, to.y)});
    };
    const auto mirrored = [&](Vec2 edge) { return Vec2(area.width - edge.x, edge.y); };

    Vec2 outer(0, radius);
    for (int i = 1; i <= segments; ++i) {
        const float angle = glm::half_pi<float>() * float(i) / float(segments);
        const Vec2 inner = radius * (1.0f - Vec2(std::cos(angle), std::sin(angle)));
        drawStrip(outer, inner);
        drawStrip(mirrored(outer), mirrored(inner));
        outer = inner;
    }
    drawStrip(outer, mirrored(outer));
}

}  // namespace Tarvo
