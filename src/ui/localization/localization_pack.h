#pragma once

#include <string>
#include <string_view>

#include "core/singletons/singleton_so.h"
#include "core/text/format.h"

namespace Tarvo {

/// Resolves display texts, and as a settings asset can name a file that replaces the game's own
/// language table.
class LocalizationPack : public SingletonSO<LocalizationPack> {
public:
    /// Relative to the data folder; empty for none.
    std::string languagePackFilepath;

    /// A text that begins with "@" is a key of the language table. "format|a|b" fills a format with
    /// up to eight arguments, each of which may be a key too, and "|||" separates lines. A format
    /// that cannot be filled is logged and shown as it is.
    static std::string Get(std::string_view text);

    /// Fills the {0} of a format, or of the text of a key, with a value that is taken as it is. A
    /// format that cannot be filled is logged and shown as it is.
    static std::string Fill(std::string_view format, const FormatArg& value);

    /// Makes the next look-up read the table again, from the pack file when there is one.
    static void ReloadData();

    /// Makes the pack file the table's source; false, and no change, when none is named.
    static bool SetLoadFunction();

    /// The bytes of the pack file. Throws when it cannot be read.
    static std::string loadFunction();
};

}  // namespace Tarvo
