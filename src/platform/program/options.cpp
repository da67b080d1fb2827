/*
 * Turns the command lines of the game, the headless driver and the gallery into option structs.
 * Each public function registers callbacks that write into its local struct, which therefore has
 * to outlive the parsing. Parse adds the options common to all, runs the library, turns its errors
 * into UsageError and fills in the default data folder. Values are checked inside the callbacks,
 * while parsing.
 */
#include "platform/program/options.h"

#include <charconv>
#include <fstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/files/data_folder.h"
#include "platform/system/build_info.h"

namespace Tarvo {
namespace {

constexpr int LONGEST_SIDE = 8192;

/// Stricter than the library's own reading, which lets numbers wrap and takes "010" for eight.
template <class T>
T ReadNumber(const char* option, std::string_view text, T least, T greatest) {
    // The type has to hold both limits, as from_chars reports a number that does not fit as an
    // error instead of wrapping it.
    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that is no digit, so "12x" fails by `stop != end`,
    // while "010" is read as ten. An empty text, a leading space or a plus sign is an error.
    if (error != std::errc() || stop != end || value < least || value > greatest) {
        throw UsageError(fmt::format("{}: \"{}\" is not a whole number from {} to {}", option, text,
                                     least, greatest));
    }
    return value;
}

Vec2i ReadSize(std::string_view text) {
    const auto cross = text.find('x');
    if (cross == std::string_view::npos) {
        throw UsageError(fmt::format("--size: \"{}\" is not a size such as 540x960", text));
    }
    // "540x960" is cut at index 3 into "540" and "960". With "540x960x2" the second part is
    // "960x2", which ReadNumber refuses, as it does the empty part of "540x".
    return {ReadNumber("--size", text.substr(0, cross), 1, LONGEST_SIDE),
            ReadNumber("--size", text.substr(cross + 1), 1, LONGEST_SIDE)};
}

/// Checked here, so that a mistyped name is reported before any window opens.
std::filesystem::path ReadableFile(const std::string& name) {
    // On Linux a stream can open a folder and fails only when it reads, so folders are ruled out
    // separately.
    if (!std::ifstream(name) || std::filesystem::is_directory(name)) {
        throw UsageError(fmt::format("--settings: cannot read {}", name));
    }
    return name;
}

// The callback keeps `name` as a pointer, so it must stay valid until parsing is over; the callers
// pass literals.
void AddOption(CLI::App& app, const char* name, const char* value, const char* help,
               const std::function<void(const std::string&)>& take) {
    const auto takeUnlessEmpty = [name, take](const std::string& text) {
        // An empty data folder or settings file means "not given" in the options, so an empty
        // value would otherwise pass unnoticed.
        if (text.empty()) throw UsageError(fmt::format("{}: the value is empty", name));
        take(text);
    };
    // With TakeLast a repeated option is no error: `--seed 1 --seed 2` gives 2.
    app.add_option_function<std::string>(name, takeUnlessEmpty, help)
        ->type_name(value)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

void AddGameOptions(CLI::App& app, GameOptions& options) {
    app.set_version_flag("--version",
                         fmt::format("{} {}", BuildInfo::APPLICATION_NAME, BuildInfo::VERSION));
    AddOption(app, "--data-dir", "DIR", "Where progress is kept ($XDG_DATA_HOME/tarvo-kitchen)",
              [&options](const auto& text) { options.dataFolder = text; });
    AddOption(app, "--settings", "FILE", "A JSON file that overrides single settings",
              [&options](const auto& text) { options.settingsFile = ReadableFile(text); });
    AddOption(app, "--seed", "N", "The same seed and the same input give the same game",
              [&options](const auto& text) {
                  options.seed = ReadNumber<std::uint64_t>("--seed", text, 0, UINT64_MAX);
              });
}

void AddHeadlessOptions(CLI::App& app, HeadlessOptions& options) {
    AddOption(app, "--size", "WxH", "The screen in pixels (540x960)",
              [&options](const auto& text) { options.size = ReadSize(text); });
    AddOption(app, "--locale", "NAME", "The language and country (en_US)",
              [&options](const auto& text) { options.locale = text; });
    AddOption(app, "--now", "UNIX_SECONDS", "Where the calendar clock starts",
              [&options](const auto& text) {
                  options.now = ReadNumber<std::int64_t>("--now", text, 0, options.LATEST_TIME);
              });
    app.add_flag("--offline", options.offline, "Report that there is no network");
}

/// False when the command line only asked for help or the version.
bool Parse(CLI::App& app, GameOptions& options, int argc, const char* const* argv) {
    AddGameOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Success derives from ParseError and so has to be caught first, or `--help` would end as
        // a usage error. `exit` prints the text that was asked for.
        app.exit(request);
        return false;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    if (options.dataFolder.empty()) options.dataFolder = DataFolder::DefaultPath();
    return true;
}

}  // namespace

std::optional<GameOptions> ParseGameOptions(int argc, const char* const* argv) {
    GameOptions options;
    CLI::App app("Tarvo Kitchen, a falling-block merge puzzle");
    return Parse(app, options, argc, argv) ? std::optional(options) : std::nullopt;
}

// Parse sees only the GameOptions part; the callbacks added before it fill the rest of the same
// struct.
std::optional<HeadlessOptions> ParseHeadlessOptions(int argc, const char* const* argv) {
    HeadlessOptions options;
    CLI::App app("Tarvo Kitchen without a window: one command a line in, one line of JSON out");
    AddHeadlessOptions(app, options);
    return Parse(app, options, argc, argv) ? std::optional(options) : std::nullopt;
}

std::optional<GalleryOptions> ParseGalleryOptions(int argc, const char* const* argv) {
    GalleryOptions options;
    CLI::App app("One picture of every screen and dialog of Tarvo Kitchen, and the art sheets");
    app.add_option("DIR", options.folder, "Where the pictures go")->required();
    // A vector option would otherwise swallow the words after it. With one value for each
    // `--only`, the folder in `--only NAME DIR` still reaches the positional option.
    app.add_option("--only", options.only, "Take just this picture; may be repeated")
        ->type_name("NAME")
        ->allow_extra_args(false);
    AddHeadlessOptions(app, options);
    // Parse adds `--data-dir` only after this line, so its removal has to wait for the callback,
    // which runs before the arguments are read. The option is then refused like an unknown one and
    // missing from the help.
    app.preparse_callback([&app](std::size_t) { app.remove_option(app.get_option("--data-dir")); });
    return Parse(app, options, argc, argv) ? std::optional(options) : std::nullopt;
}

}  // namespace Tarvo
