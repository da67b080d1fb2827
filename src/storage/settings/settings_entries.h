#pragma once

#include "storage/settings/game_settings.h"
#include "storage/settings/service_settings.h"
#include "storage/settings/settings_reader.h"

namespace Tarvo {

/// The lists of all entries, each with its range.
void ReadEntries(SettingsReader& in, GameSettings& game);
void ReadEntries(SettingsReader& in, ServiceSettings& services);

}  // namespace Tarvo
