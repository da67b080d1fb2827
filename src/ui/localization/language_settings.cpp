/*
 * Stores the chosen language code and brings the fonts and the language table in line with it.
 * Init and SetLanguageCode both end in Apply, which picks a setting, remembers it in `current` and
 * then switches the fonts and the table. The stored code and the applied setting can differ,
 * because an unlisted code is stored as it is but served by the first setting.
 */
#include "ui/localization/language_settings.h"

#include <algorithm>

#include "core/device/engine_util.h"
#include "engine/base/log.h"
#include "engine/widgets/localization.h"
#include "storage/prefs/encrypted_prefs.h"

namespace Tarvo {
namespace {

void ReplaceFont(Font& reference, const std::string& path) {
    const Font* replacement = Fonts::Find(path);
    // An empty path is a valid choice and passes null quietly; a path that finds no font also
    // passes null, but is logged.
    if (!replacement && !path.empty()) {
        Log::Error("[TARVO::LanguageSettings] Apply:: there is no font \"{}\"", path);
    }
    reference.SetReplacement(replacement);
}

void SwitchTable(const std::string& language) {
    const std::vector<std::string>& known = Localization::knownLanguages();
    // With "en" and "ko" known, "fr" becomes "en". When no languages are known, the code is passed
    // on unchanged.
    const bool fallsBack = !known.empty() && std::ranges::find(known, language) == known.end();
    Localization::SetLanguage(fallsBack ? known.front() : language);
}

}  // namespace

void LanguageSettings::Init() {
    // SetLanguageCode already applies the device's code, so the Apply below then finds the setting
    // current and returns.
    if (GetLanguageCode().empty()) SetLanguageCode(EngineUtil::GetLanguageCode());
    Apply(GetLanguageCode());
}

std::string LanguageSettings::GetLanguageCode() {
    return EncryptedPrefs::GetString(PF_KEY_LANGUAGE, "");
}

void LanguageSettings::SetLanguageCode(const std::string& code) {
    if (code == GetLanguageCode()) return;
    EncryptedPrefs::SetString(PF_KEY_LANGUAGE, code);
    Apply(code);
}

std::vector<std::string> LanguageSettings::GetLanguageCodes() {
    std::vector<std::string> codes;
    for (const LanguageSetting& setting : instance().settings) codes.push_back(setting.language);
    return codes;
}

const LanguageSetting* LanguageSettings::Find(std::string_view code) {
    const std::vector<LanguageSetting>& all = instance().settings;
    const auto found = std::ranges::find(all, code, &LanguageSetting::language);
    // Points into `settings`, so it is valid only until that vector changes.
    return found == all.end() ? nullptr : &*found;
}

void LanguageSettings::Apply(std::string_view code) {
    LanguageSettings& self = instance();
    if (self.settings.empty()) return;
    const LanguageSetting* listed = Find(code);
    const LanguageSetting& setting = listed ? *listed : self.settings.front();
    // Compares the font paths as well as the code, so a setting whose fonts were edited is applied
    // again.
    if (self.current == setting) return;

    self.current = setting;
    ReplaceFont(*self.fontHeader, setting.fontHeader);
    ReplaceFont(*self.fontNormal, setting.fontNormal);
    ReplaceFont(*self.fontNumber, setting.fontNumber);
    SwitchTable(setting.language);
}

}  // namespace Tarvo
