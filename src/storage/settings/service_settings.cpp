/*
 * Hands out the service part of the settings in force by reference, so the first call may load the
 * shipped file and throw.
 */
#include "storage/settings/service_settings.h"

#include "storage/settings/settings.h"

namespace Tarvo {

ServiceSettings& ServiceSettings::instance() {
    return Settings::current().services;
}

}  // namespace Tarvo
