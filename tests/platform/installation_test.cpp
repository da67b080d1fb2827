#include "platform/system/installation.h"

#include "engine/base/files.h"
#include "engine/base/installation_error.h"
#include "platform/files/temp_folder.h"
#include "platform/system/environment.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(InstallationTest, AShippedFileThatIsMissingIsNamedWithTheAdviceToReinstall) {
    const TempFolder installed;
    // Links to the built assets stand for their copies.
    const fs::path built = Environment::AssetFolder();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(built)) {
        const fs::path copy = installed.path() / entry.path().lexically_relative(built);
        if (entry.is_directory()) {
            fs::create_directory(copy);
        } else {
            fs::create_symlink(entry.path(), copy);
        }
    }
    EXPECT_NO_THROW(CheckInstallation(installed.path()));
    // What is taken away, and the file that the refusal names.
    for (const auto& [missing, named] : std::vector<std::pair<std::string, std::string>>{
             {"settings.json", "settings.json"},
             {"languages.tsv", "languages.tsv"},
             {"fonts", "fonts/latin.ttf"},
             {"fonts/japanese.ttf", "fonts/japanese.ttf"},
             {"atlases", "atlases is missing"},
             {"atlases/ui_1.png", "atlases/ui_1.png"},
             {"sounds", "sounds/catalog.txt"}}) {
        const fs::path aside = installed.path() / "aside";
        fs::rename(installed.path() / missing, aside);
        EXPECT_THAT(
            [&] { CheckInstallation(installed.path()); },
            ThrowsMessage<InstallationError>(AllOf(HasSubstr((installed.path() / named).string()),
                                                   HasSubstr("Reinstall the game"))))
            << missing;
        fs::rename(aside, installed.path() / missing);
    }
    WriteFileWhole(installed.path() / "atlases/ui.atlas", "page ui_1.png 0 0\n");
    EXPECT_THAT([&] { CheckInstallation(installed.path()); },
                ThrowsMessage<InstallationError>(
                    HasSubstr("ui.atlas cannot be used (line 1 makes no sense)")));
}

}  // namespace
}  // namespace Tarvo
