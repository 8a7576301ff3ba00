/*
 * Feeds argument lists to ParseOptions and checks both the parsed fields and the refusals. A
 * refused list must come with a non-empty reason.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(Options, BringInsAndTheWinStreakAreReadOrRefusedWithAReason) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        // In the order lightball, tnt, rocket: "lightball,rocket" gives {true, false, true}. The
        // video choice has its own flag and leaves all three false.
        std::array<bool, 3> chosen;
        bool video;
        // An absent option stays nullopt, which differs from an explicit 0.
        std::optional<int> streak;
    };
    // Naming a booster twice is accepted and sets it once, but the empty name after a trailing
    // comma is refused. Streaks of 0 and 3 pass while -1 and 4 fail. Refused rows leave out the
    // last fields because the loop never compares them.
    const Case cases[] = {
        {{}, true, {false, false, false}, false, std::nullopt},
        {{"--bring", "lightball,rocket"}, true, {true, false, true}, false, std::nullopt},
        {{"--bring", "video", "--win-streak", "3"}, true, {false, false, false}, true, 3},
        {{"--bring", "tnt,tnt"}, true, {false, true, false}, false, std::nullopt},
        {{"--win-streak", "0"}, true, {false, false, false}, false, 0},
        {{"--bring", "rocket,"}, false},
        {{"--bring", "hammer"}, false},
        {{"--bring"}, false},
        {{"--win-streak", "4"}, false},
        {{"--win-streak", "-1"}, false},
        {{"--win-streak", "two"}, false},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& a : c.args)
            shown += a + " ";
        AppOptions o;
        std::string error;
        // Must be an ASSERT: if a good row were refused, the comparisons below would read
        // half-filled options.
        ASSERT_EQ(ParseOptions(c.args, o, error), c.ok) << shown << error;
        if (!c.ok) {
            EXPECT_FALSE(error.empty()) << shown;
            continue;
        }
        EXPECT_EQ(o.broughtBoosters, c.chosen) << shown;
        EXPECT_EQ(o.boosterByVideo, c.video) << shown;
        EXPECT_EQ(o.winStreak, c.streak) << shown;
    }
}

TEST(Options, TheFirstFrameRunIsAWindowRunWithoutAScript) {
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{"--first-frame"}, true},
        {{"--first-frame", "--level", "6", "--window", "1080x2400"}, true},
        {{"--first-frame", "--headless"}, false},
        {{"--script", "-", "--first-frame"}, false},
    };
    for (const auto& [args, ok] : cases) {
        AppOptions o;
        std::string error;
        EXPECT_EQ(ParseOptions(args, o, error), ok) << args.front() << " " << args.back();
        // Ties the reason to the verdict both ways: accepted lists leave error empty, refused ones
        // fill it.
        EXPECT_EQ(error.empty(), ok) << error;
        if (ok) {
            EXPECT_TRUE(o.firstFrame);
        }
    }
}

}  // namespace
