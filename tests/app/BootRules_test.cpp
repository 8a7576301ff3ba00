/*
 * Checks the boot's rules as plain functions, without an engine or a save. Inputs sit right at the
 * edges where an answer changes, so a shifted comparison shows up. Only the date header needs a
 * calendar, for its local time.
 */
#include <gtest/gtest.h>

#include <limits>

#include "app/BootRules.h"

// A tier is reached once the days less one exceed its threshold: with 3, four days give none and
// five give tier 0.
TEST(BootRules, WelcomeBackTiersFollowTheThresholds) {
    const std::array<int, 4> defaults{3, 7, 14, 30};
    struct Case {
        int days, tier;
    } cases[] = {{0, -1}, {4, -1}, {5, 0},  {8, 0},   {9, 1},  {15, 1},
                 {16, 2}, {31, 2}, {32, 3}, {400, 3}, {-3, -1}};
    for (auto c : cases)
        EXPECT_EQ(WelcomeBackTier(c.days, defaults), c.tier) << c.days << " days";

    // Remote thresholds are taken as the server sends them, the extremes included.
    const int most = std::numeric_limits<int>::max();
    // Adding one to this threshold would overflow an int.
    EXPECT_EQ(WelcomeBackTier(most, {most, most, most, most}), -1);
    EXPECT_EQ(WelcomeBackTier(1, {-1, most, most, most}), 0);
    EXPECT_EQ(WelcomeBackTier(0, {-1, most, most, most}), -1);
}

TEST(BootRules, AttributionNeedsBothCodesInTheList) {
    EXPECT_TRUE(AttributionAllowed("US", "US"));
    EXPECT_FALSE(AttributionAllowed("US", "BR"));
    EXPECT_FALSE(AttributionAllowed("BR", "US"));
    EXPECT_FALSE(AttributionAllowed("US", "")) << "an answer without a country";
    // The codes may differ as long as both are listed.
    EXPECT_TRUE(AttributionAllowed("CS", "GB"));
}

TEST(BootRules, WholeDaysAreTruncatedTowardZero) {
    core::Date a{0};
    auto days = [](double d) { return core::Date{static_cast<int64_t>(d * 86400 * 1e7)}; };
    EXPECT_EQ(WholeDaysBetween(a, days(4.99)), 4);
    EXPECT_EQ(WholeDaysBetween(a, days(5)), 5);
    // Minus 4.5 days gives -4; rounding down would give -5.
    EXPECT_EQ(WholeDaysBetween(days(5), days(0.5)), -4);
}

TEST(BootRules, TheDateHeaderIsReadAsRfc1123) {
    engine::Calendar cal;
    cal.SetUtcOffset(std::chrono::hours(2));
    auto d = ParseHttpDate("Wed, 30 Dec 2026 05:39:10 GMT", cal);
    ASSERT_TRUE(d);
    auto local = d->ToLocal();
    EXPECT_EQ(local.ToString(), "2026-12-30 07:39:10");
    for (const char* bad :
         {"", "yesterday", "Wed, 31 Feb 2026 05:39:10 GMT", "Wed, 30 Dec 2026 25:39:10 GMT",
          "Wed, 30 Foo 2026 05:39:10 GMT", "Wed, 30 Dec 2026 05:39:10 UTC"})
        EXPECT_FALSE(ParseHttpDate(bad, cal)) << bad;
}
