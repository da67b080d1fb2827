/*
 * Keeps the one analytics provider in the game state. A plain AnalyticsImpl is there from the
 * start, so impl() has an object to return before any Init.
 */
#include "services/analytics/analytic_control.h"

#include "core/singletons/game_context.h"
#include "services/analytics/flurry_impl.h"

namespace Tarvo::AnalyticControl {
namespace {

struct Provider {
    std::unique_ptr<AnalyticsImpl> impl = std::make_unique<AnalyticsImpl>();
};

std::unique_ptr<AnalyticsImpl>& current() {
    return GameState<Provider>().impl;
}

}  // namespace

AnalyticsImpl& impl() {
    return *current();
}

void Init(std::unique_ptr<AnalyticsImpl> provider, const AnalyticOptions& options) {
    // Installed before its own Init runs, so impl() already returns the new provider during it;
    // the old one is destroyed here.
    current() = std::move(provider);
    current()->Init(options);
}

void Init(const AnalyticOptions& options) {
    if (!current()->isInitialized()) Init(std::make_unique<FlurryImpl>(), options);
}

}  // namespace Tarvo::AnalyticControl
