/*
 * Turns key and format strings into display text, and can make a pack file the source of the
 * language table. Get splits a text into lines, and ResolveLine splits each line into a format and
 * its arguments; both look up keys through ResolveKey.
 */
#include "ui/localization/localization_pack.h"

#include <stdexcept>

#include "core/resources/streaming_asset_util.h"
#include "core/text/format.h"
#include "core/text/strings.h"
#include "engine/base/log.h"
#include "engine/widgets/localization.h"

namespace Tarvo {
namespace {

constexpr std::size_t MAX_ARGUMENTS = 8;

std::string ResolveKey(std::string_view text) {
    return text.starts_with('@') ? Localization::Get(text) : std::string(text);
}

std::string FillOrShow(const std::string& format, std::span<const FormatArg> arguments,
                       std::string_view source) {
    try {
        return FormatList(format, arguments);
    } catch (const FormatError& error) {
        Log::Error("[TARVO::LocalizationPack] Get:: cannot fill \"{}\": {}", source, error.what());
        return format;
    }
}

std::string ResolveLine(std::string_view line) {
    const std::vector<std::string> pieces = Strings::Split(line, "|");
    std::string format = ResolveKey(pieces.front());
    // With more than eight arguments the format is returned unfilled, without a log entry.
    if (pieces.size() == 1 || pieces.size() > 1 + MAX_ARGUMENTS) return format;

    std::vector<FormatArg> arguments;
    for (const std::string& piece : std::span(pieces).subspan(1)) {
        // For "@score|@name|5" the arguments are the text of "@name" and the plain "5".
        arguments.emplace_back(ResolveKey(piece));
    }
    return FillOrShow(format, arguments, line);
}

}  // namespace

std::string LocalizationPack::Get(std::string_view text) {
    if (text.find('|') == std::string_view::npos) return ResolveKey(text);
    std::string lines;
    // "|||" has to be split before "|", or it would be read as empty arguments. Each line gets a
    // line break, and the last one is taken off below.
    for (const std::string& line : Strings::Split(text, "|||")) lines += ResolveLine(line) + '\n';
    lines.pop_back();
    return lines;
}

std::string LocalizationPack::Fill(std::string_view format, const FormatArg& value) {
    // The value never goes through Get, so an "@" or "|" in it is shown literally.
    const std::string text = format.starts_with('@') ? Get(format) : std::string(format);
    return FillOrShow(text, {&value, 1}, format);
}

void LocalizationPack::ReloadData() {
    Localization::Unload();
    SetLoadFunction();
}

bool LocalizationPack::SetLoadFunction() {
    // Without a pack path the current loader stays in place, and ReloadData has then only unloaded
    // the table.
    if (instance().languagePackFilepath.empty()) return false;
    Localization::SetLoader(loadFunction);
    return true;
}

std::string LocalizationPack::loadFunction() {
    const std::string& path = instance().languagePackFilepath;
    std::optional<std::string> bytes = StreamingAssetUtil::ReadBytes(path, false);
    if (!bytes) throw std::runtime_error("Cannot read the language pack " + path);
    return std::move(*bytes);
}

}  // namespace Tarvo
