/*
 * Loads a shared library and looks up one symbol in it, with `dlerror` giving the reason for a
 * failure.
 */
#include "platform/system/module.h"

#include <dlfcn.h>

namespace Tarvo {

void* FindModuleSymbol(const std::filesystem::path& file, const char* symbol, std::string& whyNot) {
    void* library = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* found = library ? dlsym(library, symbol) : nullptr;
    if (!found) whyNot = dlerror();
    return found;
}

}  // namespace Tarvo
