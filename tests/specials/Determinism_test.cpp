#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "SpecialsTest.h"
#include "level/LevelProbes.h"

using namespace level;
using specials::test::FirstMatchingSwap;
using specials::test::SpecialsTest;

namespace {

// FNV-1a: the same value on every platform.
uint64_t Fnv1a(const std::string& text) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// A full 9 x 11 board of five colours.
constexpr int kLevel = 20;
constexpr int kMoves = 12;

}  // namespace

struct DeterminismTest : SpecialsTest {
    // Plays the level with the seed, each move the first swap that matches, and hashes the
    // board, the goals and the moves left after the last one.
    uint64_t PlayAndHash(uint64_t seed) {
        gc = Play(kLevel, seed);
        if (!gc) return 0;
        for (int i = 0; i < kMoves; ++i) {
            auto swap = FirstMatchingSwap(*gc);
            if (!swap) return 0;
            auto target = GetElementByDirection(*gc, *At(swap->x, swap->y), swap->dir);
            SwapElement(*gc, *At(swap->x, swap->y), target->x, target->y);
            if (!RunUntilStill()) return 0;
        }
        std::string state = BoardJson(*gc).dump();
        for (int left : gc->m_targetCounts)
            state += " " + std::to_string(left);
        state += " moves " + std::to_string(gc->m_moveNum);
        return Fnv1a(state);
    }
};

// A change in the order of anything the move cycle does (scans, draws, passes, fills) changes
// this value. When the change is meant, the new value goes here.
TEST_F(DeterminismTest, ASeedAndTheSameMovesReplayTheSameGame) {
    const uint64_t hash = PlayAndHash(5);
    EXPECT_EQ(hash, 0x3139dd653668d194ull) << "0x" << std::hex << hash;
    EXPECT_EQ(gc->m_moveNum, 45 - kMoves);
    EXPECT_EQ(PlayAndHash(5), hash) << "replayed";
    EXPECT_NE(PlayAndHash(6), hash) << "another seed, another game";
}
