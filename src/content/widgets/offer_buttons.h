#pragma once

#include "app/offers/widget_product_buy.h"
#include "content/theme/builder.h"
#include "ui/navigation/panel_type.h"

namespace Tarvo {

struct OfferOptions {
    Vec2 size = Sizes::BUTTON;
    /// The panel that shows and grants the product; none where the offer's owner grants it.
    std::string feedback{};
    /// For a price in coins.
    std::string notEnough = PanelType::NEED_COIN;
    /// For a video: while there is no network the offer is gray but still takes a tap, which its
    /// owner hears before the offer refuses.
    bool tapsOffline = false;
};

/// An offer for a rewarded video. It is gray while there is no network, and then takes no tap
/// unless its options say so.
WidgetProductBuyAd& VideoOffer(const Builder& parent, std::string name, std::string_view text,
                               Vec2 at, const OfferOptions& options = {});

/// An offer for coins, with its price after the text if there is one. While the player has too few
/// it is gray, and a tap says why.
WidgetProductBuyMoney& CoinOffer(const Builder& parent, std::string name, std::string_view text,
                                 Vec2 at, const OfferOptions& options = {});

}  // namespace Tarvo
