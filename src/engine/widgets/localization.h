#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"

/// The game's language table (see `LanguageTable`), read on first use, and the language chosen.
namespace Tarvo::Localization {

/// Answers the table's text. What it throws is logged, and the table is empty then.
using Loader = std::function<std::string()>;

/// Replaces the source of the table; an empty loader stands for the game's "languages.tsv". A table
/// that has been read stays until `Unload`.
void SetLoader(Loader loader);

/// Makes the next use read the table again.
void Unload();

const std::vector<std::string>& knownLanguages();

/// The table's first language until one is chosen.
const std::string& language();

/// Tells the listeners when it is a change. An unknown language shows the first one's texts.
void SetLanguage(std::string_view language);

bool Has(std::string_view key);

/// The key's text in the current language, or in the first where that has none. An unknown key is
/// its own text, and is warned of once.
std::string Get(std::string_view key);

/// Calls `onLocalize` after every change of language for as long as its receiver lives, whether
/// that is active or not.
void AddListener(Action onLocalize);

}  // namespace Tarvo::Localization
