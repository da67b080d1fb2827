#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/host/device.h"

/// What the process can learn from its surroundings.
namespace Tarvo::Environment {

/// The variable's value; empty when it is not set.
std::string Variable(const char* name);

/// The user's folder for application data; empty when there is no home folder.
std::filesystem::path DataHome();

/// The baked assets, found from the running program's place.
std::filesystem::path AssetFolder();

/// The libraries that are loaded on first use, found in the same way.
std::filesystem::path ModuleFolder();

/// Reads a locale name such as "de_AT.UTF-8@euro". "C" and "POSIX" are English without a country.
/// The language's name comes from the system's data of that locale.
DeviceLocale ParseLocale(std::string_view name);

DeviceLocale UserLocale();
std::string TimeZoneId();

/// Whether a network interface other than loopback is up.
bool HasNetwork();

/// Whether a desktop entry of that id is installed.
bool HasApplication(const std::string& id);

}  // namespace Tarvo::Environment
