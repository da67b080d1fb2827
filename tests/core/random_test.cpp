/*
 * Checks the random generators against known sequences and the PRNG helpers against results worked
 * out by hand. Scripted stands in for a generator and Drawing wraps it, so a test picks the exact
 * draws. A draw too many throws, which makes the number of draws part of what is checked: an empty
 * script proves that a call draws nothing.
 */
#include <set>

#include "core/random/prng.h"
#include "core/random/test_prng.h"
#include "support/engine_test.h"

namespace Tarvo {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using GeneratorBenchmark = EngineTest;
using Generators = EngineTest;

/// Gives the values that it was made with, and throws when asked for more.
struct Scripted final : IRandomNumberGenerator {
    explicit Scripted(std::vector<float> script) : values(std::move(script)) {}
    void Seed(std::uint32_t) override {}
    float Next() override { return values.at(next++); }

    std::vector<float> values;
    std::size_t next = 0;
};

PRNG<Scripted> Drawing(std::vector<float> values) {
    return PRNG(Scripted(std::move(values)));
}

float Tenth(IRandomNumberGenerator&& generator) {
    for (int i = 1; i < 10; ++i) generator.Next();
    return generator.Next();
}

TEST_F(Generators, GiveTheKnownSequences) {
    EXPECT_EQ(MersenneTwister(5489).Next(), 3499211612.0F * 0x1p-32F);
    MersenneTwister twister(-7);
    std::mt19937 standard(4294967289U);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(twister.Next(), float(standard()) * 0x1p-32F);

    EXPECT_FLOAT_EQ(Tenth(Xor128()), 0.092744105F);
    EXPECT_FLOAT_EQ(Tenth(Xor128(3)), 0.201877199F);
    EXPECT_FLOAT_EQ(Tenth(XorshiftPlus(3)), 0.878668571F);
    // A text seeds with the XOR of its characters, here 97 ^ 98 = 3.
    EXPECT_EQ(Tenth(Xor128("ab")), Tenth(Xor128('a' ^ 'b')));
    EXPECT_EQ(Tenth(SystemRandom("abc")), Tenth(SystemRandom(910072233)));

    const float first = EngineRandom(9).Next();
    // Making an EngineRandom reseeds the shared global generator, so its next value repeats the
    // first.
    const EngineRandom restarted(9);
    EXPECT_EQ(Random::Global().Value(), first);
}

TEST_F(Generators, NeitherStickAtZeroNorReachOne) {
    EXPECT_GT(Tenth(Xor128(0)), 0);
    // Equal letters XOR to 0, and a xorshift state of all zeros would give zero for ever.
    EXPECT_GT(Tenth(Xor128("aa")), 0);
    XorshiftPlus plus;
    for (int i = 0; i < 4; ++i) plus.Seed(1U << 16);
    EXPECT_GT(Tenth(std::move(plus)), 0);

    // This seed's first word is within 128 of the largest.
    EXPECT_EQ(Xor128(4119373).Next(), std::nextafter(1.0F, 0.0F));
}

TEST(Prng, RangesReachBothBoundsAndNoFurther) {
    PRNG<Xor128> prng;
    const auto seen = [&](auto... bounds) {
        std::set<int> values;
        for (int i = 0; i < 200; ++i) values.insert(prng.Range(bounds...));
        return values;
    };
    EXPECT_THAT(seen(3, 1), ElementsAre(1, 2, 3));
    EXPECT_THAT(seen(-3, -1), ElementsAre(-3, -2, -1));
    EXPECT_THAT(seen(0, 1, 10, 12), ElementsAre(0, 1, 11, 12));

    const float almostOne = std::nextafter(1.0F, 0.0F);
    // In float, 1000 + 2 * 0.99999994 rounds to 1002, past the upper bound.
    EXPECT_EQ(Drawing({almostOne}).Range(1000, 1001), 1001);
    EXPECT_GT(Drawing({almostOne}).Range(INT_MIN, INT_MAX), 0);
    EXPECT_EQ(Drawing({}).Range(5, 5), 5);
    // The two spans are 2 long together: 0.75 * 2 = 1.5 lies 0.5 into the second.
    EXPECT_EQ(Drawing({0.75F}).Range(0.0F, 1.0F, 10.0F, 11.0F), 10.5F);
}

TEST(Prng, ChoosesShufflesAndSamples) {
    auto prng = Drawing({0, 0.59F, 0.6F, 0.9F, 0});
    // The results fit a whole roll from 0 to 4: 0.59 * 5 gives 2, below the weight 3, and 0.6 * 5
    // gives 3, which passes on to the last entry.
    for (const int index : {1, 1, 3, 3}) EXPECT_EQ(prng.Choice(std::array{0, 3, 0, 1}, 4), index);
    EXPECT_THROW(prng.Choice(std::array{0, -1}, 4), std::invalid_argument);

    std::vector list = {1, 2, 3};
    // Both draws pick index 2: 1 changes places with 3, then 2 with 1.
    EXPECT_THAT(Drawing({0.9F, 0.9F}).Shuffle(list), ElementsAre(3, 1, 2));
    EXPECT_EQ(Drawing({0, 62.5F / 92, 0.999F}).RandomString(3), "a`?");
    EXPECT_EQ(Drawing({}).RandomPN(0), -1);
    EXPECT_EQ(Drawing({0.125F}).Triangular(), 0.25F);
    EXPECT_EQ(Drawing({0.75F}).Triangular(0, 8, 0), 4);

    // Box-Muller makes two values from two draws: a quarter turn and the radius sqrt(-2 *
    // ln(e^-2)) = 2. The cosine is 0, giving 10, and the sine is 1, giving 10 + 3 * 2 = 16.
    auto normal = Drawing({0.25F, 1 - std::exp(-2.0F)});
    EXPECT_NEAR(normal.Gauss(10, 3), 10, 1e-4);
    EXPECT_NEAR(normal.Gauss(10, 3), 16, 1e-4);
}

TEST_F(GeneratorBenchmark, ReportsEachGeneratorAndStopsAtZero) {
    std::vector<std::string> lines;
    const int id = Log::AddListener([&](auto& line, auto&, LogType) { lines.push_back(line); });
    auto& benchmark = SceneObject::Create("benchmark").Add<TestPRNG>();
    benchmark.count = 4;
    RunFrames();
    // The zero ends the run before a fourth draw could throw. One distinct value, 0.5, against a
    // count of 4 leaves 75% as repeats.
    benchmark.Measure(Scripted({0.5F, 0.5F, 0}));
    Log::RemoveListener(id);
    EXPECT_THAT(lines, ElementsAre(" - EngineRandom: 100.00% / repeat=0.00%",
                                   StartsWith(" - SystemRandom"), StartsWith(" - MersenneTwister"),
                                   StartsWith(" - Xor128"), StartsWith(" - XorshiftPlus"),
                                   "Scripted", testing::EndsWith("repeat=75.00%")));
}

}  // namespace
}  // namespace Tarvo
