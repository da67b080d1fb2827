#include "content/game.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/start_failure_box.h"
#include "platform/program/program.h"
#include "platform/system/environment.h"
#include "platform/system/installation.h"
#include "storage/settings/settings.h"

int main(int argc, char** argv) {
    using namespace Tarvo;
    const auto play = [&] {
        const auto options = ParseGameOptions(argc, argv);
        if (!options) return;
        // Before the data folder is claimed and the window opens, so that a broken installation
        // touches nothing and is told in the box alone.
        CheckInstallation(Environment::AssetFolder());
        Settings::CheckShipped(Environment::AssetFolder());
        DesktopHost host(*options);
        {
            // The settings belong to the game, whose context the engine holds.
            Engine engine(host);
            Settings::Load(options->settingsFile);
            Log::SetVerbose(GameSettings::instance().useDebugControls);
            StartGame(engine);
            host.Run(engine);
        }
        host.Close();
    };
    return Program::Run("tarvo-kitchen", play, ShowStartFailure);
}
