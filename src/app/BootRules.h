#pragma once
// The start-up decisions that need no scene: whether attribution may run in this country,
// the welcome-back tier, and the date the network's Date header gives.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/Date.h"
#include "engine/Calendar.h"

// Both the device's region and the geo-IP country must be in the allow list.
bool AttributionAllowed(std::string_view region, std::string_view country);

// The tier 0..3 of the welcome-back gift for whole days away, -1 for none; thresholds are the
// remote "award_back_quit_time1..4".
int WelcomeBackTier(int daysAway, const std::array<int, 4>& thresholds);

// Whole days from `from` to `to`, truncated toward zero (negative when `from` is later).
int WholeDaysBetween(core::Date from, core::Date to);

// An RFC 1123 date ("Wed, 30 Dec 2026 05:39:10 GMT") as a local date on `calendar`; empty
// when malformed.
std::optional<core::Date> ParseHttpDate(std::string_view text, const engine::Calendar& calendar);
