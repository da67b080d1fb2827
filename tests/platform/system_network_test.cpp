/*
 * Tests the network that sends its requests through a separately loaded module. One test fetches a
 * local file through the real module; the other gives modules that cannot serve and checks the
 * answers and the logged warnings. Both go through AnswerOf, which turns the polled exchange into
 * a blocking call.
 */
#include "platform/network/system_network.h"

#include <thread>

#include "engine/base/files.h"
#include "platform/files/temp_folder.h"
#include "platform/system/environment.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using namespace std::chrono_literals;

// Polls every millisecond without a limit of its own, so it returns only once the exchange yields
// an answer, be it a body or an error.
NetworkAnswer AnswerOf(NetworkExchange& exchange) {
    for (;;) {
        if (auto answer = exchange.Poll()) return *answer;
        std::this_thread::sleep_for(1ms);
    }
}

TEST(SystemNetworkTest, FetchesThroughTheModule) {
    const TempFolder folder;
    const auto file = folder.path() / "catalogue.json";
    WriteFileWhole(file, "{}");
    // A file address needs no server. The limit of 2 is exactly the length of "{}", so an answer
    // that just reaches the limit must still pass.
    const HttpMessage message{.url = "file://" + file.string(), .timeout = 5s, .maxAnswerSize = 2};

    SystemNetwork network(Environment::ModuleFolder() / "http.so");
    const NetworkAnswer fetched = AnswerOf(*network.Send(message));
    EXPECT_EQ(fetched.error, "");
    EXPECT_EQ(fetched.body, "{}");
}

TEST(SystemNetworkTest, NamesAMissingOrBrokenModuleOnceAndRefusesEachRequest) {
    const TempFolder folder;
    WriteFileWhole(folder.path() / "text.so", "no library");
    struct Case {
        std::filesystem::path module;
        std::string named;
    };
    // Three ways to fail: no file, a file that is no library, and a module in which the function
    // named here is not found.
    const std::vector<Case> cases{{folder.path() / "http.so", "http.so"},
                                  {folder.path() / "text.so", "text.so"},
                                  {Environment::ModuleFolder() / "audio.so", "TarvoSendHttp"}};
    for (const Case& module : cases) {
        LogRecorder log;
        SystemNetwork without(module.module);
        // Both requests are refused, yet the log may hold only one warning at the end.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const NetworkAnswer refused =
                AnswerOf(*without.Send({.url = "http://127.0.0.1:9/", .timeout = 5s}));
            EXPECT_THAT(refused.error, testing::StartsWith("HTTP cannot be used: "));
            EXPECT_EQ(refused.body, "");
        }
        EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre(testing::HasSubstr(module.named)))
            << module.module;
    }
}

}  // namespace
}  // namespace Tarvo
