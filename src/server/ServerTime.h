#pragma once
// The server's time texts and week numbers, from Unix seconds in UTC.
//
// Times travel as "yyyy-MM-dd HH:mm:ss": every field has a fixed width, so comparing two texts
// character by character (which is how the game orders its feed and tests a gift against the
// time the player joined) gives the order of the times they stand for.

#include <cstdint>
#include <string>

namespace server {

std::string TimeText(int64_t unixSeconds);

// The ISO 8601 week of a moment as year * 100 + week (202601 for the first week of 2026).
int IsoWeekKey(int64_t unixSeconds);

}  // namespace server
