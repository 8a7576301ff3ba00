/*
 * Pins down the random generator: the same seed must give the same draws, and each kind of range
 * must keep to its bounds. Integer ranges leave out the maximum, while float ranges may reach it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

#include "engine/Random.h"

using namespace engine;

TEST(RandomTest, ASeedReplaysTheSameDraws) {
    auto draws = [](Random& r) {
        std::vector<double> out;
        // Alternates float and integer draws, so the replay also covers switching between the two
        // kinds.
        for (int i = 0; i < 50; ++i)
            out.push_back(i % 2 ? r.Range(0, 100) : r.Range(0.f, 1.f));
        return out;
    };
    Random a(42), b(42), c(43);
    const auto first = draws(a);
    EXPECT_EQ(first, draws(b));
    EXPECT_NE(first, draws(c));
    // Seeding again restarts the sequence, although a has already made 50 draws.
    a.Seed(42);
    EXPECT_EQ(first, draws(a));
    EXPECT_EQ(a.SeedValue(), 42u);
}

// Pinned so that a change of how draws are made (which would change every replayed game)
// shows up here rather than as a drifting determinism hash.
TEST(RandomTest, DrawsForAKnownSeedStayTheSame) {
    Random r(7);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i)
        ints.push_back(r.Range(0, 1000));
    EXPECT_EQ(ints, (std::vector<int>{15, 250, 878, 46, 421, 428, 609, 918}));
}

TEST(RandomTest, IntegerRangeExcludesTheUpperBound) {
    struct Case {
        int min, max;
    };
    for (Case c : {Case{0, 3}, Case{-2, 2}, Case{5, 6}, Case{-7, -4}}) {
        Random r(1);
        std::set<int> seen;
        // With at most 4 possible values, 1000 draws leave practically no chance of missing one,
        // so the sets can be compared exactly.
        for (int i = 0; i < 1000; ++i)
            seen.insert(r.Range(c.min, c.max));
        std::set<int> all;
        for (int v = c.min; v < c.max; ++v)
            all.insert(v);
        EXPECT_EQ(seen, all) << c.min << ".." << c.max;
    }
}

TEST(RandomTest, AnEmptyOrReversedIntegerRangeGivesTheMinimum) {
    Random r;
    EXPECT_EQ(r.Range(3, 3), 3);
    EXPECT_EQ(r.Range(5, 2), 5);
}

TEST(RandomTest, TheWidestIntegerRangeStaysInBounds) {
    Random r(9);
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        // The span is 2^32 - 1, more than an int holds, so max - min computed in int would
        // overflow.
        const int v = r.Range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, FloatRangeStaysWithinBothBounds) {
    Random r(3);
    // Start at the wrong ends, so the first draw replaces both.
    float lo = 1, hi = 0;
    for (int i = 0; i < 5000; ++i) {
        const float v = r.Range(-0.1f, 0.3f);
        ASSERT_GE(v, -0.1f);
        ASSERT_LE(v, 0.3f);
        const float u = r.Value();
        lo = std::min(lo, u);
        hi = std::max(hi, u);
    }
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
    EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
}
