/*
 * Pins a group to the bottom edge, gives it a span marked as the banner's place, and binds that
 * span to the NO_ADS value.
 */
#include "content/widgets/bottom_bar.h"

#include "storage/game/data_key.h"
#include "ui/binding/flag_bindings.h"
#include "ui/util/ui_span.h"

namespace Tarvo {

Builder BottomBar(const Builder& parent) {
    const Builder bar = parent.Pinned("Bottom", Pivot::Bottom).Group("Span");
    auto& span = bar.object().Add<UISpan>();
    span.type = UISpan::SpanType::bottom;
    span.isBannerLocation = true;
    auto& binding = bar.object().Add<BindUISpan>();
    binding.dataTypeKey = DataKey::NO_ADS;
    // The key tells that ads are gone, while the span is wanted as long as they are there, hence
    // the reversal.
    binding.reversed = true;
    binding.uiSpan = span;
    return bar;
}

}  // namespace Tarvo
