#pragma once
// The player's social profile, "/UserConfig.save": who the player is on the backend and what
// they have done in their team. The device's login secret is kept here too (the login token
// never is: it lives in memory only).

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/Date.h"
#include "core/RecordJson.h"
#include "teams/TeamRecords.h"

namespace teams {

struct UserConfig {
    bool firstLogin = false;  // the team page has named the player
    MyTeam::UserInfo userInfo;
    std::string token;                         // stays empty
    core::Date tokenDate;                      // the last successful login, local time
    std::optional<std::vector<int>> helpList;  // team-mates' life requests this player helped
    std::string teamName;
    std::string teamLogo;
    std::optional<std::vector<MyTeam::HelpInfo>> helpInfoList;  // helps received; isUse: claimed
    core::Date requestLivesTime;  // the last life request; the earliest date when never
    std::optional<std::vector<int>> orderList;  // shared gifts claimed
    // The secret the backend gave this device at its first login, sent with every later one.
    std::string secret;

    static constexpr auto Fields() {
        using core::Field;
        return std::tuple{Field("firstLogin", &UserConfig::firstLogin),
                          Field("userInfo", &UserConfig::userInfo),
                          Field("token", &UserConfig::token),
                          Field("tokenDate", &UserConfig::tokenDate),
                          Field("helpList", &UserConfig::helpList),
                          Field("teamName", &UserConfig::teamName),
                          Field("teamLogo", &UserConfig::teamLogo),
                          Field("helpInfoList", &UserConfig::helpInfoList),
                          Field("requestLivesTime", &UserConfig::requestLivesTime),
                          Field("orderList", &UserConfig::orderList),
                          Field("secret", &UserConfig::secret)};
    }
};

// What the backend accepts in the texts a player types, in characters; the input fields of
// the team screens stop there.
namespace InputLimits {
inline constexpr int kPlayerName = 30;
inline constexpr int kTeamNameMin = 3;
inline constexpr int kTeamName = 30;
inline constexpr int kTeamDescription = 200;
inline constexpr int kSearchKeyword = 30;
inline constexpr int kChatMessage = 500;
}  // namespace InputLimits

}  // namespace teams
