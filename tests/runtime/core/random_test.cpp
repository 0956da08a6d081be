// The random sources: the time-seeded one of the programs and the fixed one of tests.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runtime/core/random.h"
#include "runtime/sim/fixed_draws.h"

namespace {

// Checks two sources of rt::Random: TimeSeededRandom for its range, spread, reseeding and
// repeatable seeds, and FixedDraws for handing out its list. Draw takes the next few numbers from
// either one through the base class and moves the source on, so the order of the calls decides
// which numbers are compared.
std::vector<float> Draw(rt::Random& random, int count) {
    std::vector<float> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(random.NextRandom());
    return draws;
}

TEST(TimeSeededRandomTest, DrawsLieInZeroToOneAndSpreadOverIt) {
    rt::TimeSeededRandom random;
    constexpr int kCount = 200000;
    double sum = 0;
    // The starting values lie at the opposite ends, so the draws themselves set both extremes.
    float lowest = 1, highest = 0;
    for (int i = 0; i < kCount; ++i) {
        const float r = random.NextRandom();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        sum += r;
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    // With 200000 draws the mean strays by about 0.0006, so 0.01 leaves ample room for chance.
    EXPECT_NEAR(sum / kCount, 0.5, 0.01);
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

// The game reseeds at every tick, so reseeds only microseconds apart must still differ.
TEST(TimeSeededRandomTest, ReseedsInQuickSuccessionStartDifferentSequences) {
    rt::TimeSeededRandom random;
    std::vector<std::vector<float>> sequences;
    for (int i = 0; i < 20; ++i) {
        random.Reseed();
        sequences.push_back(Draw(random, 4));
    }
    // Each sequence is compared with the one just before it, where two seeds taken from the clock
    // would most likely coincide.
    for (std::size_t i = 1; i < sequences.size(); ++i) {
        EXPECT_NE(sequences[i], sequences[i - 1]) << "reseed " << i;
    }
    rt::TimeSeededRandom other;
    EXPECT_NE(Draw(other, 4), Draw(random, 4));
}

TEST(TimeSeededRandomTest, SameSeedGivesTheSameSequence) {
    rt::TimeSeededRandom a, b;
    a.Seed(42);
    b.Seed(42);
    EXPECT_EQ(Draw(a, 16), Draw(b, 16));
}

TEST(FixedDrawsTest, GivesTheListInTurnIncludingTheExtremes) {
    EXPECT_LT(rt::FixedDraws::kLargest, 1.0f);
    EXPECT_EQ(rt::FixedDraws::kLargest, std::nextafter(1.0f, 0.0f));
    rt::FixedDraws draws{0.0f, rt::FixedDraws::kLargest};
    // Five draws from a list of two show that it starts over after its last value.
    EXPECT_EQ(Draw(draws, 5), (std::vector<float>{0.0f, rt::FixedDraws::kLargest, 0.0f,
                                                  rt::FixedDraws::kLargest, 0.0f}));
    draws.Reseed();
    EXPECT_EQ(draws.reseeds(), 1);
    // The new list replaces the old one, and a single value is repeated for as long as it is asked
    // for.
    draws.Set({0.25f});
    EXPECT_EQ(Draw(draws, 2), (std::vector<float>{0.25f, 0.25f}));
}

}  // namespace
