#include "storage/settings/game_settings.h"

#include <algorithm>

#include "core/text/format.h"
#include "core/time/time_util.h"
#include "engine/draw/pictures/atlas.h"
#include "storage/settings/settings.h"

namespace Tarvo {

GameSettings& GameSettings::instance() {
    return Settings::current().game;
}

const Atlas& GameSettings::chefAtlas() const {
    return Atlas::Get("chefs");
}

const Atlas& GameSettings::guestAtlas() const {
    return Atlas::Get("guests");
}

const Atlas& GameSettings::gameAtlas() const {
    return Atlas::Get("game");
}

std::string GameSettings::crossPromotionDataUrl() const {
    constexpr std::string_view CATALOGUE_VERSION = "12";
    const std::string& uri =
        useCrossPromotionTest ? crossPromotionDataTestUri : crossPromotionDataUri;
    if (!useCrossPromotion || uri.empty()) return {};
    return Format(uri, CATALOGUE_VERSION) + "?c=" + TimeUtil::GetYYYYMMDD();
}

int GameSettings::GetPriceRevive(int index) const {
    return priceRevive.at(std::max(std::min(index, reviveMax - 1), 0));
}

}  // namespace Tarvo
