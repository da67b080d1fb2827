#include "content/game.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "platform/desktop/desktop_host.h"
#include "platform/program/program.h"
#include "platform/system/host_error.h"
#include "storage/settings/settings.h"

int main(int argc, char** argv) {
    using namespace Tarvo;
    return Program::Run("tarvo-kitchen", [&] {
        const auto options = ParseGameOptions(argc, argv);
        if (!options) return;
        DesktopHost host(*options);
        {
            // The settings belong to the game, whose context the engine holds.
            Engine engine(host);
            Settings::Load(options->settingsFile);
            Log::SetVerbose(GameSettings::instance().useDebugControls);
            StartGame(engine);
            host.Run(engine);
        }
        if (!host.preferences().Close()) {
            throw HostError("the last changes to the saved progress could not be saved");
        }
    });
}
