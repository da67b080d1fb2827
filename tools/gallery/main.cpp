/*
 * Takes the chosen pictures one after another and saves each as a PNG named after its exhibit.
 * Names are checked before the first picture, and a failed picture is counted without stopping the
 * rest. Any failure makes the whole run fail at the end.
 */
#include <fmt/format.h>

#include "gallery/exhibit.h"
#include "platform/files/temp_folder.h"
#include "platform/program/program.h"

using namespace Tarvo;

namespace {

/// Each picture is of a game of its own, on a new engine and an empty data folder.
bool TakePicture(const std::string& name, GalleryOptions options) {
    return Program::Run(name.c_str(), [&] {
               const Exhibit& exhibit = Exhibits().at(name);
               // Declared before the driver, so the folder is destroyed after it.
               const TempFolder dataFolder;
               // Options is this call's own copy, so neither the folder nor the size carries over
               // to the next picture.
               options.dataFolder = dataFolder.path();
               options.size = exhibit.size.value_or(options.size);

               Driver driver(options, exhibit.start);
               exhibit.pose(driver);
               driver.Shot(options.folder / (name + ".png"));
               // Checked after the shot, so a picture that fails for logged errors has still been
               // requested.
               if (Engine::current().errorsLogged() > 0)
                   throw std::runtime_error("the game logged errors");
           }) == 0;
}

std::vector<std::string> ChosenNames(const GalleryOptions& options) {
    std::vector<std::string> all;
    for (const auto& [name, exhibit] : Exhibits()) all.push_back(name);
    for (const std::string& name : options.only) {
        if (Exhibits().contains(name)) continue;
        throw UsageError(fmt::format("--only: \"{}\" is none of {}", name, fmt::join(all, ", ")));
    }
    // Names given in options keep their order and any repeats; a repeated name is taken again
    // under the same file name.
    return options.only.empty() ? all : options.only;
}

void TakePictures(const GalleryOptions& options) {
    const std::vector<std::string> names = ChosenNames(options);
    std::filesystem::create_directories(options.folder);

    int failures = 0;
    for (const std::string& name : names) {
        if (!TakePicture(name, options)) ++failures;
        if (Program::isInterrupted()) throw std::runtime_error("interrupted");
    }
    if (failures > 0) throw std::runtime_error(fmt::format("{} picture(s) failed", failures));
}

}  // namespace

int main(int argc, char** argv) {
    return Program::Run("kitchen-gallery", [&] {
        // When parsing yields no options, nothing is taken and the lambda simply returns.
        if (const auto options = ParseGalleryOptions(argc, argv)) TakePictures(*options);
    });
}
