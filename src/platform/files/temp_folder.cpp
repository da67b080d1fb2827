/*
 * Lets mkdtemp replace the X's of a name under the system's temporary directory, and deletes that
 * tree on destruction, ignoring errors.
 */
#include "platform/files/temp_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Tarvo {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "tarvo-kitchen-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("Cannot make " + name);
    path_ = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace Tarvo
