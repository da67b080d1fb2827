/*
 * Asks the environment variables, the file system, the locale data and the network interfaces anew
 * at each call and keeps nothing. What is absent mostly comes back as an empty value, false or a
 * default, but `AssetFolder` throws when the program's own link cannot be read.
 */
#include "platform/system/environment.h"

#include <clocale>
#include <cstdlib>
#include <sstream>

#include <ifaddrs.h>
#include <langinfo.h>
#include <net/if.h>

namespace Tarvo::Environment {

namespace fs = std::filesystem;

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path DataHome() {
    // A relative folder is ignored like an unset one, as an empty path is not absolute either.
    if (fs::path folder = Variable("XDG_DATA_HOME"); folder.is_absolute()) return folder;
    const fs::path home = Variable("HOME");
    return home.empty() ? home : home / ".local/share";
}

fs::path AssetFolder() {
    // For a program at /opt/game/bin/play this gives /opt/game/share/tarvo-kitchen.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/tarvo-kitchen";
}

fs::path ModuleFolder() {
    return AssetFolder().parent_path().parent_path() / "lib/tarvo-kitchen";
}

namespace {

/// As the locale's own data spells it, where that locale is installed.
std::string LanguageName(const std::string& localeName, const std::string& code) {
    const locale_t installed = newlocale(LC_IDENTIFICATION_MASK, localeName.c_str(), locale_t{});
    if (!installed) return code;
    // The text belongs to the locale, so it is copied before `freelocale`.
    const std::string name = nl_langinfo_l(_NL_IDENTIFICATION_LANGUAGE, installed);
    freelocale(installed);
    return name.empty() ? code : name;
}

}  // namespace

DeviceLocale ParseLocale(std::string_view name) {
    // The name is kept whole for the lookup of the language's name, which needs the encoding too.
    // The rest works on the shortened one: "de_AT.UTF-8@euro" becomes "de_AT", then "de" and "AT".
    const std::string whole(name);
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return {"en", "", "English"};
    const auto separator = name.find_first_of("_-");
    DeviceLocale locale{
        std::string(name.substr(0, separator)),
        separator == std::string_view::npos ? "" : std::string(name.substr(separator + 1))};
    locale.languageName = LanguageName(whole, locale.language);
    return locale;
}

DeviceLocale UserLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES"}) {
        if (const std::string name = Variable(variable); !name.empty()) return ParseLocale(name);
    }
    return ParseLocale(Variable("LANG"));
}

std::string TimeZoneId() {
    std::string zone = Variable("TZ");
    if (zone.starts_with(':')) zone.erase(0, 1);
    // An absolute path is no zone id yet and is resolved below.
    if (!zone.empty() && !zone.starts_with('/')) return zone;

    std::error_code error;
    // A link to /usr/share/zoneinfo/Europe/Berlin yields "Europe/Berlin". On an error the path is
    // empty, and so is the result.
    const std::string file = fs::weakly_canonical(zone.empty() ? "/etc/localtime" : zone, error);
    constexpr std::string_view DATABASE = "zoneinfo/";
    const auto start = file.find(DATABASE);
    return start == std::string::npos ? "" : file.substr(start + DATABASE.size());
}

bool HasNetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        // Up and running must be set and loopback clear, hence the mask with three flags and the
        // comparison with two.
        found =
            (entry->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
    }
    freeifaddrs(interfaces);
    return found;
}

bool HasApplication(const std::string& id) {
    // A slash would lead out of the "applications" folder.
    if (id.empty() || id.find('/') != std::string::npos) return false;
    const std::string shared = Variable("XDG_DATA_DIRS");
    std::istringstream folders(DataHome().string() + ':' +
                               (shared.empty() ? "/usr/local/share:/usr/share" : shared));
    for (std::string folder; std::getline(folders, folder, ':');) {
        const fs::path entry = fs::path(folder) / "applications" / (id + ".desktop");
        std::error_code error;
        // Without a home folder the first entry is relative and is skipped here, not looked up in
        // the working directory.
        if (entry.is_absolute() && fs::exists(entry, error)) return true;
    }
    return false;
}

}  // namespace Tarvo::Environment
