#include <gtest/gtest.h>

#include "level/FallPath.h"

using namespace level;

using engine::Vec2;
using Kind = FallSegment::Kind;

TEST(FallPath, LandingTimes) {
    struct Case {
        const char* name;
        std::vector<Vec2> path;
        float seconds;
    };
    const Case cases[] = {
        {"empty", {}, 0},
        {"three waits", {{0, 0}, {0, 0}, {0, 0}}, 0.306f},
        {"one cell", {{0, -1}}, 0.2f},
        {"two cells", {{0, -2}}, 0.285f},
        {"three cells", {{0, -3}}, 0.35725f},
        {"two single cells add up as one fall", {{0, -1}, {0, -1}}, 0.285f},
        {"two cells then a slide", {{0, -2}, {-1, -1}}, 0.285f + 0.07225f * 1.3f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PlanFall(c.path).seconds, c.seconds, 1e-5f) << c.name;
}

TEST(FallPath, WaitsNeverActivateAndMovesEndOnTheCell) {
    FallPlan waits = PlanFall({{0, 0}, {0, 0}, {0, 0}});
    for (const FallSegment& s : waits.segments)
        EXPECT_EQ(s.kind, Kind::Pause);

    FallPlan fall = PlanFall({{0, 0}, {0, -2}, {1, -1}, {0, -1}});
    Vec2 total{};
    int activations = 0;
    for (const FallSegment& s : fall.segments) {
        if (s.kind == Kind::Move) total = total + s.offset;
        if (s.kind == Kind::Activate) ++activations;
    }
    EXPECT_EQ(total, Vec2(80, -320));
    EXPECT_EQ(activations, 3);
    // The fall before a slide fades in over 0.1 s, the last one over 0.08 s.
    EXPECT_FLOAT_EQ(fall.segments[3].fade, 0.1f);
    EXPECT_FLOAT_EQ(fall.segments.back().fade, 0.08f);
    // Only the first straight fall starts from 0.1 s: the last one is its cell time alone.
    EXPECT_NEAR(fall.segments.back().duration, 0.1f * 0.85f * 0.85f, 1e-6f);
}
