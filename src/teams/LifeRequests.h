#pragma once
// The rules of life requests and helps, as plain functions on the social profile:
// - a player asks the team for lives at most every four hours, and not while ten or more
//   received lives wait to be claimed;
// - each help given to a team-mate is worth 5 coins, once per request on this device;
// - each help received is stored once and becomes one life when claimed.
// The grants are made here at once (saved), so a view that goes away meanwhile loses nothing;
// what flies on screen only shows them.

#include <optional>
#include <string>
#include <vector>

#include "core/Date.h"
#include "teams/TeamRecords.h"
#include "teams/UserConfig.h"

namespace teams {

namespace LifeRules {
inline constexpr double kAskCooldownSeconds = 14400;
inline constexpr int kUnclaimedCap = 10;
inline constexpr int kHelpsPerRequest = 5;
inline constexpr int kHelpCoins = 5;
inline constexpr const char* kWaitTip = "You have to wait to request lives again.";
inline constexpr const char* kCapTip = "You have more than 10 free lives!";
inline constexpr const char* kFullTip = "Your lives are full.";
}  // namespace LifeRules

// Why asking is refused now (the tip to show), or empty when the request may go out.
std::optional<std::string> AskRefusal(const core::Date& now, const UserConfig& profile,
                                      int unusedHelps);
// Seconds of the cooldown left, 0 when over.
int CooldownLeft(const core::Date& now, const UserConfig& profile);
// "4h 0m" above an hour, else "mm:ss".
std::string CountdownText(int remainSeconds);

// Appends the helps not stored yet (by help id); how many were new. Not saved.
int StoreHelps(UserConfig& profile, const std::vector<MyTeam::HelpInfo>& helps);

// The answer of a help given to a team-mate's request: the request counts as helped on this
// device in any case (saved); true, with 5 coins added and saved, unless the backend refused.
bool TakeHelpAnswer(int requestId, const std::string& answer);

enum class LifeClaim { Added, Full, Unknown };
// Claims the received life of a help: one life added and saved with the profile's mark, and
// "OnUpdateFreeLivesNum" raised. Full lives (or unlimited ones) change nothing; a help not
// stored or claimed already is Unknown.
LifeClaim ClaimReceivedLife(int helpId);

}  // namespace teams
