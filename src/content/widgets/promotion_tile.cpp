/*
 * Assembles a promotion card: a group carries the promotion component and the video player, and a
 * button holds the picture, title and badge.
 */
#include "content/widgets/promotion_tile.h"

#include "engine/video/video_player.h"
#include "services/promotion/widget_cross_promotion.h"
#include "storage/settings/game_settings.h"

namespace Tarvo {

void PromotionTile(const Builder& parent, Vec2 at) {
    // Without a catalogue address nothing is created at all, so callers need no check of their
    // own.
    if (GameSettings::instance().crossPromotionDataUrl().empty()) return;

    const Builder group = parent.Group("Promotion", at);
    auto& tile = group.object().Add<WidgetCrossPromotion>();
    tile.video = group.object().Add<VideoPlayer>();
    tile.btnOpen = group.SpriteButton("btnOpen", "card_white", {}, {164, 204});

    const Builder card(*tile.btnOpen);
    const Vec2 screenAt{0, 20};
    // Shares its centre with the clip, and with 138 against 132 leaves a dark frame 3 units wide.
    card.Shape("white", Palette::INK, screenAt, {138, 138});
    tile.texVideo = card.Texture(screenAt, {132, 132});
    tile.lblTitle = card.Line("", {0, -68}, TextStyles::Body(22), 140);
    card.Badge("@promotion.ad", {-44, 100}, 72, "badge_blue");
}

}  // namespace Tarvo
