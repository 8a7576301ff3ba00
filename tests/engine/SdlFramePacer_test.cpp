#include <gtest/gtest.h>

#include "engine/sdl/FramePacer.h"

namespace engine {
namespace {

constexpr double kF = FramePacer::kFrame;

TEST(SdlFramePacer, FramesAreCappedAtSixtyWithoutDrift) {
    FramePacer p;
    EXPECT_FLOAT_EQ(p.BeginFrame(10), static_cast<float>(kF)) << "the first frame is a whole one";
    EXPECT_NEAR(p.SleepAfterFrame(10.004), kF - 0.004, 1e-9);
    // Woken a little late: the next start stays on the 60 Hz grid.
    EXPECT_NEAR(p.BeginFrame(10 + kF + 0.001), kF + 0.001, 1e-6);
    EXPECT_NEAR(p.SleepAfterFrame(10 + kF + 0.003), kF - 0.003, 1e-9);
    // A frame that took longer than the cap: no sleep, and no rush afterwards.
    p.BeginFrame(10 + 2 * kF);
    EXPECT_EQ(p.SleepAfterFrame(10 + 4.5 * kF), 0);
    p.BeginFrame(10 + 4.5 * kF);
    EXPECT_NEAR(p.SleepAfterFrame(10 + 4.5 * kF), kF, 1e-9);
}

TEST(SdlFramePacer, StallsBecomeOneLongFrameAndPausesNone) {
    FramePacer p;
    p.BeginFrame(0);
    EXPECT_FLOAT_EQ(p.BeginFrame(0.1), 0.1f);
    EXPECT_FLOAT_EQ(p.BeginFrame(60), FramePacer::kMaxFrame);
    p.Reset();
    EXPECT_FLOAT_EQ(p.BeginFrame(500), static_cast<float>(kF)) << "after a pause";
}

}  // namespace
}  // namespace engine
