#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singletons/singleton_so.h"
#include "engine/text/font.h"

namespace Tarvo {

/// A supported language and the resource paths of its fonts.
struct LanguageSetting {
    /// The language's code, which is also its name in the language table.
    std::string language;
    std::string fontHeader;
    std::string fontNormal;
    std::string fontNumber;

    friend bool operator==(const LanguageSetting&, const LanguageSetting&) = default;
};

/// Keeps the player's choice of language, and switches the language table and the fonts to it.
class LanguageSettings : public SingletonSO<LanguageSettings> {
public:
    static constexpr const char* PF_KEY_LANGUAGE = "_LANGUAGE";

    /// The fonts that labels name; each stands for the current language's.
    Font* fontHeader = &Fonts::Header();
    Font* fontNormal = &Fonts::Normal();
    Font* fontNumber = &Fonts::Number();
    /// In menu order; the first serves every code that is not listed.
    std::vector<LanguageSetting> settings;
    /// The setting applied last.
    std::optional<LanguageSetting> current;

    /// Applies the stored language or, on the first run, stores and applies the device's.
    static void Init();

    /// The stored code, which need not be a supported one; empty when none is stored.
    static std::string GetLanguageCode();

    /// Stores and applies a code that differs from the stored one.
    static void SetLanguageCode(const std::string& code);

    static std::vector<std::string> GetLanguageCodes();

    /// The first setting with that code, or null.
    static const LanguageSetting* Find(std::string_view code);

    static void Apply(std::string_view code);
};

}  // namespace Tarvo
