#pragma once

#include "engine/engine.h"
#include "platform/files/temp_folder.h"
#include "platform/headless/headless_host.h"

namespace Tarvo {

/// An engine on the headless host, with a data folder of its own.
struct BenchEngine {
    void RunFrame() { engine.RunFrame(1.0 / 60); }

    TempFolder dataFolder;
    HeadlessHost host{dataFolder.path()};
    Engine engine{host};
};

}  // namespace Tarvo
