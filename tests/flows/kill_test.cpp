#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <new>
#include <optional>
#include <thread>

#include <fmt/ranges.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "driver/bot.h"
#include "engine/base/random.h"
#include "storage/achievements/achieve_control.h"
#include "storage/achievements/achieve_helper.h"
#include "storage/game/constants.h"
#include "storage/settings/game_settings.h"
#include "support/game_test.h"

namespace Tarvo {
namespace {

using enum ProductItemType;

constexpr std::array ITEMS = {bomb, levelUp, shuffle, doubleScore};

/// The full test is 200 kills in a row, which TARVO_KILLS=200 runs in about two and a half minutes;
/// CI runs fewer, at moments that come between purchases of every kind. TARVO_KILL_SEED draws
/// other moments.
constexpr int CI_KILLS = 25;
constexpr int CI_KILL_SEED = 2;
/// A kill comes within this many frames of a launch.
constexpr int MOST_FRAMES = 60 * 60;

/// What the store holds of the player's goods and records, queued rewards included.
struct Holdings {
    int coins = 0;
    std::array<int, ITEMS.size()> items{};
    /// One bit a chef id.
    std::uint64_t chefs = 0;
    int chefDraws = 0;
    bool hasRun = false;
    int bestScore = 0;
    int lastClearedGoal = 0;
    int earnedLevelMax = 0;

    static Holdings Read() {
        const GameData& data = GameData::instance();
        Holdings held{.coins = data.GetOwned(coin),
                      .chefDraws = AchieveControl::instance().Get(AchieveHelper::CHEF_DRAWS),
                      .bestScore = data.GetScoreBest(),
                      .lastClearedGoal = data.GetLastClearedGoal(),
                      .earnedLevelMax = data.GetEarnedUnitLevelMax()};
        for (std::size_t i = 0; i < ITEMS.size(); ++i) held.items[i] = data.GetOwned(ITEMS[i]);
        for (const int id : data.GetChefs()) held.chefs |= std::uint64_t(1) << id;
        held.hasRun = !GameData::GetGameData().empty();
        return held;
    }
};

int PackPrice(ProductItemType type, int amount) {
    for (const ProductInfo& pack : Constants::ITEM_PRODUCTS) {
        if (pack.type == type && pack.amount == amount) return pack.price.amount;
    }
    return -1;
}

enum class Goods { Chef, Items, Revive };

/// What the coins that went from `before` to `after` bought, if any went.
std::optional<Goods> PaidFor(const Holdings& before, const Holdings& after) {
    const int paid = before.coins - after.coins;
    if (paid <= 0) return std::nullopt;
    const bool drewChef = after.chefDraws == before.chefDraws + 1 && after.chefs != before.chefs;
    if (drewChef && paid == Constants::CHEF_PRICES.at(before.chefDraws)) return Goods::Chef;
    for (std::size_t i = 0; i < ITEMS.size(); ++i) {
        if (paid == PackPrice(ITEMS[i], after.items[i] - before.items[i])) return Goods::Items;
    }
    // A run does not outlast the process, so what a revive buys is never stored: its payment is
    // known by its price, while the ended run has no saved game.
    const std::vector<int>& revivePrices = GameSettings::instance().priceRevive;
    if (!after.hasRun && std::ranges::count(revivePrices, paid) > 0) return Goods::Revive;
    return std::nullopt;
}

/// What went wrong from one stored state to one at most a step of the player later.
std::vector<std::string> Faults(const Holdings& before, const Holdings& after) {
    std::vector<std::string> faults;
    const auto expect = [&](bool holds, const std::string& fault) {
        if (!holds) faults.push_back(fault);
    };
    expect(after.coins >= 0, fmt::format("{} coins", after.coins));
    for (std::size_t i = 0; i < ITEMS.size(); ++i) {
        expect(after.items[i] >= before.items[i] - Bot::LONGEST_STEP,
               fmt::format("item {} fell from {} to {}", int(ITEMS[i]), before.items[i],
                           after.items[i]));
    }
    expect((before.chefs & ~after.chefs) == 0, "a chef was lost");
    expect(after.chefDraws >= before.chefDraws, "the chef draws fell");
    expect(after.bestScore >= before.bestScore, "the best score fell");
    expect(after.lastClearedGoal >= before.lastClearedGoal, "the last cleared goal fell");
    expect(after.earnedLevelMax >= before.earnedLevelMax, "the highest level fell");
    const int paid = before.coins - after.coins;
    expect(paid <= 0 || PaidFor(before, after),
           fmt::format("{} coins were paid for nothing", paid));
    return faults;
}

/// Where the player process tells the test what the store held at the end of its last step. A
/// killed process can leave a slot half written, so there are two.
struct Ledger {
    void Publish(const Holdings& held) {
        slots[(published + 1) % 2] = held;
        ++published;
    }
    const Holdings& last() const { return slots[published % 2]; }

    std::array<Holdings, 2> slots{};
    std::atomic<int> published = 0;
    std::atomic<std::int64_t> frames = 0;
    /// By `Goods`.
    std::array<std::atomic<int>, 3> purchases{};
};

/// Ends a child process over a fault, which the test reports by the child's exit.
[[noreturn]] void Fail(const std::string& fault) {
    fmt::print(stderr, "{}\n", fault);
    _exit(1);
}

/// The game, on the bot, which also buys now and then: a chef in the shop, and items in the
/// dialogs that its buttons open. Revives the bot buys by itself.
class Player {
public:
    Player(const std::filesystem::path& folder, std::uint64_t seed, Ledger& ledger)
        : driver_(PlayOptions(folder, seed)), whims_(seed), ledger_(ledger) {}

    [[noreturn]] void PlayForever() {
        ReachTitle();
        for (;;) Step();
    }

    /// Launches a new player with coins to spend, and leaves it at the title.
    static void Begin(const std::filesystem::path& folder, Ledger& ledger) {
        Player player(folder, 1, ledger);
        player.driver_.Set("_AGREEMENT_SHOW", 1);
        player.driver_.Set("_COIN", 40'000);
        player.ReachTitle();
        ledger.Publish(Holdings::Read());
    }

private:
    /// The game's data is not read before the game has loaded it.
    void ReachTitle() {
        while (!CanClick("btnPlay")) {
            if (driver_.frame() > std::int64_t{60} * 20) Fail("the title was not reached");
            driver_.RunFrames();
            ledger_.frames = driver_.frame();
        }
        if (Engine::current().errorsLogged() > 0)
            Fail("an error was logged on the way to the title");
    }

    void Act() {
        // Once in the item dialog, a pack is bought.
        const std::string pack = fmt::format("btnCoin{}", whims_.Range(1, 4));
        if (CanClick(pack)) return driver_.Click(pack);
        // A careful player uses items up now and then, so that their buttons offer packs.
        constexpr int ITEM_USE = 80;
        constexpr std::array<std::pair<const char*, int>, 5> WHIMS = {{{"btnChef", 8},
                                                                       {"btnBuy", 8},
                                                                       {"btnUse", ITEM_USE},
                                                                       {"btnUse#2", ITEM_USE},
                                                                       {"btnUse#3", ITEM_USE}}};
        for (const auto& [button, oneIn] : WHIMS) {
            if (careless_ && oneIn == ITEM_USE) continue;
            if (CanClick(button) && whims_.Range(0, oneIn) == 0) return driver_.Click(button);
        }
        // A careless player piles the blocks up in one column, and soon buys a revive.
        if (careless_ && CanSteer() && driver_.frame() % 12 == 0) return driver_.TapCell(0, 3);
        Bot::Step(driver_);
    }

    /// Acts, and checks and publishes what the store holds now.
    void Step() {
        Act();
        const Holdings held = Holdings::Read();
        const std::vector<std::string> faults = Faults(ledger_.last(), held);
        if (!faults.empty())
            Fail(fmt::format("at frame {} under {}: {}", driver_.frame(),
                             fmt::join(OpenPanels(), " "), fmt::join(faults, "; ")));
        if (Engine::current().errorsLogged() > 0) Fail("an error was logged");
        if (const std::optional<Goods> goods = PaidFor(ledger_.last(), held)) {
            ++ledger_.purchases.at(std::size_t(*goods));
        }
        ledger_.Publish(held);
        ledger_.frames = driver_.frame();
    }

    Driver driver_;
    Random whims_;
    bool careless_ = whims_.Range(0, 2) == 0;
    Ledger& ledger_;
};

/// The game killed at random moments of its play, each time on the data folder of the last.
class KillTest : public testing::Test {
protected:
    KillTest() {
        void* shared = mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE,
                            MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED) throw std::runtime_error("no shared memory for the ledger");
        ledger = new (shared) Ledger();
    }
    ~KillTest() override { munmap(ledger, sizeof(Ledger)); }

    /// Runs `job` in a process of its own, which ends with its exit code or fails.
    template <class Job>
    pid_t Launch(Job job) {
        const int errorsBefore = Log::errorCount();
        const pid_t child = fork();
        if (child != 0) return child;
        try {
            job();
            _exit(Log::errorCount() > errorsBefore);
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }

    /// Reads the store as a launch finds it, before the game touches it.
    void CheckStore() {
        HeadlessHost host(folder.path());
        Engine engine(host);
        // As at a start of the game, before its data.
        AchieveControl::instance().Init();
        const Holdings stored = Holdings::Read();
        const std::vector<std::string> faults = Faults(ledger->last(), stored);
        if (!faults.empty()) Fail(fmt::format("{}", fmt::join(faults, "; ")));
        ledger->Publish(stored);
    }

    static int Wait(pid_t child) {
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    TempFolder folder;
    Ledger* ledger = nullptr;
};

TEST_F(KillTest, EveryKillLeavesAStoreThatSomeFrameEndedWith) {
    const int kills = TestSetting("TARVO_KILLS", CI_KILLS);
    Random draws(std::uint64_t(TestSetting("TARVO_KILL_SEED", CI_KILL_SEED)));
    ASSERT_EQ(Wait(Launch([&] { Player::Begin(folder.path(), *ledger); })), 0);

    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE(fmt::format("kill {}", round));
        const std::uint64_t seed = draws.Next();
        const int lastFrame = draws.Range(1, MOST_FRAMES);
        ledger->frames = 0;
        const pid_t player = Launch([&] { Player(folder.path(), seed, *ledger).PlayForever(); });
        while (ledger->frames < lastFrame) {
            ASSERT_EQ(waitpid(player, nullptr, WNOHANG), 0) << "the game ended by itself";
            std::this_thread::yield();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(draws.Range(0, 3000)));
        kill(player, SIGKILL);
        Wait(player);

        ASSERT_EQ(Wait(Launch([&] { CheckStore(); })), 0);
        ASSERT_FALSE(std::filesystem::exists(folder.path() / "prefs.db.damaged"));
    }
    // The kills came between purchases of every kind.
    for (const std::atomic<int>& count : ledger->purchases) EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace Tarvo
