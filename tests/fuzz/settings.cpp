// The settings file given with --settings, and the values that the game derives from it.

#include "storage/settings/settings.h"

#include <string_view>

#include "fuzz/fuzz_target.h"
#include "platform/files/temp_folder.h"
#include "platform/headless/headless_host.h"
#include "storage/game/constants.h"

namespace {

using namespace Tarvo;
using namespace Tarvo::Fuzz;

/// "?c=" and the date that the catalogue's address ends in.
constexpr std::string_view DATE_QUERY = "?c=yyyyMMdd";

/// For the calendar of today's catalogue address.
void StartHost() {
    static const TempFolder folder;
    static const HeadlessHost host(folder.path());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view json = TextOf(data, size);
    StartHost();
    Settings settings;
    try {
        settings = Settings().With(json);
    } catch (const SettingsError&) {
        return 0;
    }
    // An accepted file gives values that every reader of them can use.
    const GameSettings& game = settings.game;
    for (int bought = -1; bought <= game.reviveMax + 1; ++bought) game.GetPriceRevive(bought);
    for (const int chef : game.initialChefs) {
        Require(chef >= 0 && chef <= Constants::CHEF_COUNT);
    }
    // Today's catalogue address is no longer than its format and the date.
    for (const bool test : {false, true}) {
        settings.game.useCrossPromotionTest = test;
        const std::string& format =
            test ? game.crossPromotionDataTestUri : game.crossPromotionDataUri;
        Require(game.crossPromotionDataUrl().size() <= format.size() + DATE_QUERY.size());
    }
    return 0;
}
