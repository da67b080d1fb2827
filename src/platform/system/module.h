#pragma once

#include <filesystem>
#include <string>

namespace Tarvo {

/// The address of `symbol` in the module `file`; null, with the reason in `whyNot`, when either is
/// missing. A module stays loaded for good, as what it makes may outlive whoever asked for it.
void* FindModuleSymbol(const std::filesystem::path& file, const char* symbol, std::string& whyNot);

/// The module's function `symbol`, of type `Function`.
template <class Function>
Function* FindModuleFunction(const std::filesystem::path& file, const char* symbol,
                             std::string& whyNot) {
    return reinterpret_cast<Function*>(FindModuleSymbol(file, symbol, whyNot));
}

}  // namespace Tarvo
