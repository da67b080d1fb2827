#include "core/device/process_util.h"

#include <iomanip>
#include <sstream>

#include "core/text/strings.h"
#include "engine/base/log.h"
#include "engine/host/device.h"
#include "engine/host/host.h"

namespace Tarvo::ProcessUtil {
namespace {

std::vector<std::string> SplitArguments(const std::string& arguments) {
    std::vector<std::string> words;
    std::istringstream text(arguments);
    for (std::string word; text >> std::quoted(word);) words.push_back(word);
    return words;
}

void LogOutcome(std::string_view output, std::string_view errors) {
    if (!errors.empty()) Log::Error("{}\n\n", errors);
    if (output == "1") {
        Log::Warning("SUCCESS");
    } else {
        Log::Warning("FAIL\n\n{}\n\n", output);
    }
}

}  // namespace

void CallExternalProgram(const std::string& program, const std::string& arguments) {
    Log::Warning("[CALL External Program] {} {}", program, arguments);
    try {
        const auto result = Host::current().device().RunProgram(program, SplitArguments(arguments));
        LogOutcome(Strings::Trim(result.output), Strings::Trim(result.errors));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace Tarvo::ProcessUtil
