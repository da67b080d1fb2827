#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/widgets/language_table.h"

namespace Tarvo {

/// A text that the desktop shows beside the game's own screens: in the box of a refused start and
/// in the notices. Its English stands in where the language table cannot be read, because the box
/// must be able to say that the table is damaged.
struct DesktopText {
    std::string_view key;
    std::string_view english;
};

namespace DesktopTexts {
inline constexpr DesktopText BOX_TITLE{"@desktop.box.title", "{0} cannot start"};
inline constexpr DesktopText BOX_REASON{"@desktop.box.reason", "{0} cannot start. Here is why:"};
inline constexpr DesktopText BOX_CLOSE{"@desktop.box.close", "Close"};
inline constexpr DesktopText DAMAGED_TITLE{"@desktop.damaged.title",
                                           "Your saved progress was damaged"};
inline constexpr DesktopText DAMAGED_MESSAGE{
    "@desktop.damaged.message",
    "What could still be read of it, and the last good copy for the rest, was put back. The "
    "damaged file is kept as {0}."};
inline constexpr DesktopText UNSAVED_TITLE{"@desktop.unsaved.title",
                                           "Your last changes could not be saved"};
inline constexpr DesktopText UNSAVED_MESSAGE{
    "@desktop.unsaved.message",
    "The disk did not take them; what was saved before is kept. The log names them."};
inline constexpr DesktopText ALL[] = {BOX_TITLE,       BOX_REASON,    BOX_CLOSE,      DAMAGED_TITLE,
                                      DAMAGED_MESSAGE, UNSAVED_TITLE, UNSAVED_MESSAGE};
}  // namespace DesktopTexts

/// The desktop's texts in one language, from the game's language table.
class DesktopWords {
public:
    /// A language that the table lacks gets its first language's texts, as in the game.
    DesktopWords(const std::filesystem::path& assetFolder, std::string language);

    /// The language of the system's locale, which the game speaks too until the player chooses one.
    static std::string SystemLanguage();

    /// The text with "{0}", "{1}" and so on filled in. A text of the table that cannot be filled
    /// gives way to the English.
    template <typename... Args>
    std::string Get(const DesktopText& text, const Args&... arguments) const {
        try {
            return fmt::format(fmt::runtime(Text(text)), arguments...);
        } catch (const fmt::format_error&) {
            return fmt::format(fmt::runtime(text.english), arguments...);
        }
    }

    /// The text as the table gives it, before it is filled.
    std::string_view Text(const DesktopText& text) const;

private:
    LanguageTable table_;
    std::string language_;
};

}  // namespace Tarvo
