#include <algorithm>
#include <cstdio>
#include <thread>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "gallery/exhibit.h"
#include "platform/files/temp_folder.h"
#include "platform/program/program.h"

using namespace Tarvo;

namespace {

void TakePicture(const std::string& name, GalleryOptions options) {
    const Exhibit& exhibit = Exhibits().at(name);
    const TempFolder dataFolder;
    options.dataFolder = dataFolder.path();
    options.size = exhibit.size.value_or(options.size);

    Driver driver(options, exhibit.start);
    exhibit.pose(driver);
    driver.Shot(options.folder / (name + ".png"));
    if (Log::errorCount() > 0) throw std::runtime_error("the game logged errors");
}

/// The game keeps state for the life of its process, so each picture gets a new one.
void StartPicture(const std::string& name, const GalleryOptions& options) {
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) std::exit(Program::Run(name.c_str(), [&] { TakePicture(name, options); }));
}

bool AwaitPicture() {
    int status = 0;
    return wait(&status) > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::string> ChosenNames(const GalleryOptions& options) {
    std::vector<std::string> all;
    for (const auto& [name, exhibit] : Exhibits()) all.push_back(name);
    for (const std::string& name : options.only) {
        if (Exhibits().contains(name)) continue;
        throw UsageError(fmt::format("--only: \"{}\" is none of {}", name, fmt::join(all, ", ")));
    }
    return options.only.empty() ? all : options.only;
}

void TakePictures(const GalleryOptions& options) {
    const std::vector<std::string> names = ChosenNames(options);
    std::filesystem::create_directories(options.folder);

    const unsigned mostAtOnce = std::max(std::thread::hardware_concurrency() / 2, 1U);
    unsigned running = 0;
    int failures = 0;
    for (auto next = names.begin(); next != names.end() || running > 0;) {
        if (next != names.end() && running < mostAtOnce) {
            StartPicture(*next++, options);
            ++running;
        } else {
            if (!AwaitPicture()) ++failures;
            --running;
        }
        if (Program::isInterrupted()) throw std::runtime_error("interrupted");
    }
    if (failures > 0) throw std::runtime_error(fmt::format("{} picture(s) failed", failures));
}

}  // namespace

int main(int argc, char** argv) {
    return Program::Run("kitchen-gallery", [&] {
        if (const auto options = ParseGalleryOptions(argc, argv)) TakePictures(*options);
    });
}
