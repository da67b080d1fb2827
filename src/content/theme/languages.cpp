#include "content/theme/languages.h"

#include "ui/localization/language_settings.h"

namespace Tarvo {

void RegisterLanguages() {
    constexpr const char* LATIN = "fonts/latin";
    constexpr const char* JAPANESE = "fonts/japanese";
    // Numbers keep their typeface, so that the board looks the same in every language.
    LanguageSettings::instance().settings = {
        {"en", LATIN, LATIN, LATIN},
        {"de", LATIN, LATIN, LATIN},
        {"es", LATIN, LATIN, LATIN},
        {"ja", JAPANESE, JAPANESE, LATIN},
    };
}

}  // namespace Tarvo
