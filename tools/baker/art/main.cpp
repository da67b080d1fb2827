#include <exception>
#include <string_view>

#include <fmt/format.h>

#include "baker/art/packer.h"

namespace {

constexpr std::string_view USAGE = R"(Usage:
  kitchen-baker atlas FOLDER OUT.atlas   packs a folder of drawings into pages and their index
  kitchen-baker picture FILE OUT.png     renders one drawing
  kitchen-baker sheet FOLDER OUT.png     shows a folder of drawings with their names
)";

bool Bake(std::string_view command, const char* source, const char* target) {
    using namespace Tarvo;
    if (command == "atlas") {
        WriteAtlas(RenderFolder(source), target);
    } else if (command == "picture") {
        RenderFile(source).picture.Save(target);
    } else if (command == "sheet") {
        WriteContactSheet(RenderFolder(source), target);
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc == 4 && Bake(argv[1], argv[2], argv[3])) return 0;
    fmt::print(stderr, "{}", USAGE);
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "kitchen-baker: {}\n", error.what());
    return 1;
}

/// Read by the leak sanitizer, if it is linked in: fontconfig never frees its configuration. The
/// sanitizer fixes the name.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\n";
}
