#pragma once

namespace Tarvo {

/// Gives `LanguageSettings` the game's languages and their fonts. It must precede its `Init`.
void RegisterLanguages();

}  // namespace Tarvo
