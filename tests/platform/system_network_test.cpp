#include "platform/network/system_network.h"

#include <thread>

#include "engine/base/files.h"
#include "platform/files/temp_folder.h"
#include "platform/system/environment.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using namespace std::chrono_literals;

NetworkAnswer AnswerOf(NetworkExchange& exchange) {
    for (;;) {
        if (auto answer = exchange.Poll()) return *answer;
        std::this_thread::sleep_for(1ms);
    }
}

TEST(SystemNetworkTest, FetchesThroughTheModuleAndFailsPlainlyWithoutIt) {
    const TempFolder folder;
    const auto file = folder.path() / "catalogue.json";
    WriteFileWhole(file, "{}");
    const HttpMessage message{.url = "file://" + file.string(), .timeout = 5s, .maxAnswerSize = 2};

    SystemNetwork network(Environment::ModuleFolder() / "http.so");
    const NetworkAnswer fetched = AnswerOf(*network.Send(message));
    EXPECT_EQ(fetched.error, "");
    EXPECT_EQ(fetched.body, "{}");

    SystemNetwork without(folder.path() / "http.so");
    for (int attempt = 0; attempt < 2; ++attempt) {
        const NetworkAnswer refused = AnswerOf(*without.Send(message));
        EXPECT_THAT(refused.error, testing::StartsWith("HTTP cannot be used: "));
        EXPECT_EQ(refused.body, "");
    }
}

}  // namespace
}  // namespace Tarvo
