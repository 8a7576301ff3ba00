#pragma once
// The weekly race: the player against four other players of the backend; whoever first wins 15
// levels after the join finishes, and the first three places win a chest of
// "Configs/BalloonRaceConfigs". The backend sends the four opponents once, at the join; from
// then on each climbs at its own pace, `sepTime` seconds per level, counted from the join.
//
// The state lives in "/BalloonRaceConfig.save" (BalloonRaceManager). The join time is kept as
// whole seconds of the local clock (core::Date::WholeSeconds), never as text, so no locale can
// make it unreadable; a file whose join time is missing, of another form or in the future is
// repaired to the moment it is read, with a log line.
//
// The race ends the first time the game looks at it (the map's entry, the race's screens) after
// the player has won 15 levels, or after three opponents have: the player's place is then the
// number of opponents already at the finish (an opponent at the finish always ranks before the
// player), and a place from 0 to 2 is granted at once, once, whether or not the player ever
// opens its chest. The chest waits in `rewardPlace` to be shown.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/EventRules.h"
#include "core/RecordJson.h"
#include "core/SceneSingleton.h"
#include "teams/TeamRecords.h"

namespace engine {
class Random;
}

namespace events {

inline constexpr int kRaceGoal = 15;  // levels a racer wins to finish
inline constexpr int kRaceOpponents = 4;
inline constexpr int kRaceRewardPlaces = 3;
inline constexpr int kMinSepTime = 200, kMaxSepTime = 2999;
using core::events::kRaceConfigs;
inline constexpr const char* kShowBoxKey = "show_balloonrace_box";
inline constexpr const char* kDefaultTeamLogo = "teamlogo_default";

struct BalloonRaceUserInfo : teams::MyTeam::UserInfo {
    int startLevel = 0;     // the opponent's level when the backend sent it
    std::string teamName;   // empty: no team line
    std::string teamImage;  // a logo of the team-logo set; checked before it is shown
    int sepTime = kMinSepTime;  // seconds per won level
    int64_t completedTime = 0;  // ticks, stamped when a race screen moves it: tie-break

    static constexpr auto Fields() {
        using core::Field;
        using R = BalloonRaceUserInfo;
        return std::tuple_cat(
            UserInfo::Fields(),
            std::tuple{Field("startLevel", &R::startLevel, core::kNotNegative<int>),
                       Field("teamName", &R::teamName), Field("teamImage", &R::teamImage),
                       Field("sepTime", &R::sepTime,
                             core::Rule<int>{[](const int& v) {
                                                 return v >= kMinSepTime && v <= kMaxSepTime;
                                             },
                                             "must be from 200 to 2999"}),
                       Field("completedTime", &R::completedTime, core::kNotNegative<int64_t>)});
    }
};

struct BalloonRaceData {
    bool isAppear = false;  // the race shows today (the map's)
    bool isOpen = false;    // joined and running (also while the join waits for the backend)
    bool isStart = false;   // a race ended since the weekly reset: a join gives no bonus
    int startLevel = 0;     // the player's level at the join
    int currLevel = 0;      // the player's level as last shown by a race screen
    std::optional<std::vector<BalloonRaceUserInfo>> userLists;
    int start_day = 0;          // week key of the last weekly reset (the map's)
    int64_t joinRaceTime = 0;   // whole local seconds of the join
    int rewardPlace = -1;       // a granted place (0 to 2) whose chest has not been shown
    int endedLevel = 0;         // the player's level when the last race ended

    static constexpr auto Fields() {
        using core::Field;
        using D = BalloonRaceData;
        return std::tuple{Field("isAppear", &D::isAppear),
                          Field("isOpen", &D::isOpen),
                          Field("isStart", &D::isStart),
                          Field("startLevel", &D::startLevel, core::kNotNegative<int>),
                          Field("currLevel", &D::currLevel, core::kNotNegative<int>),
                          Field("userLists", &D::userLists),
                          Field("start_day", &D::start_day),
                          Field("joinRaceTime", &D::joinRaceTime, core::kNotNegative<int64_t>),
                          Field("rewardPlace", &D::rewardPlace,
                                core::Rule<int>{[](const int& v) {
                                                    return v >= -1 && v < kRaceRewardPlaces;
                                                },
                                                "must be from -1 to 2"}),
                          Field("endedLevel", &D::endedLevel, core::kNotNegative<int>)};
    }
};

// ---- rules over the state, without a scene ----

int PlayerProgress(const BalloonRaceData& d);
int OpponentProgress(const BalloonRaceUserInfo& u);

// Brings every opponent up to the level its pace gives at `nowSeconds`: (now - join) / sepTime
// levels past its start. A level never falls; the steps are not capped.
void SimulateOpponents(BalloonRaceData& d, int64_t nowSeconds);

// The five racers ranked, best first: indices 0 to 3 are the opponents in list order, 4 the
// player (`playerProgress` levels won). The race screen ranks by progress capped at 15, an
// opponent before the player at equal progress, then the smaller completedTime; the compact
// standings by uncapped progress alone. Both keep list order at a tie.
inline constexpr int kPlayerRow = kRaceOpponents;
std::vector<int> RaceOrder(const std::vector<BalloonRaceUserInfo>& opponents, int playerProgress);
std::vector<int> CompactOrder(const std::vector<BalloonRaceUserInfo>& opponents,
                              int playerProgress);

// How a running race stands: still running, won by the player in a place (0 to 4), or over
// because three opponents finished first.
struct RaceOutcome {
    bool over = false;
    std::optional<int> playerPlace;  // set when the player finished
};
RaceOutcome Outcome(const BalloonRaceData& d, int playerLevel);

// The opponents of the backend's answer to the race list: empty when the answer is no success
// (logged). Records that cannot be read, lack a name, or repeat an id (or the player's) are
// left out with a log line; each is given its start level and a pace from `random`; a team
// logo outside the logo set becomes the default. When fewer than four are left, local
// stand-ins fill the race, logged.
std::optional<std::vector<BalloonRaceUserInfo>> ReadOpponents(const std::string& reply, int ownId,
                                                              int playerLevel,
                                                              engine::Random& random);
// Stand-in `slot` of a race that the backend could not fill: a negative id, a name of its own,
// no team, a level near the player's.
BalloonRaceUserInfo StandInOpponent(int slot, int playerLevel, engine::Random& random);
// A logo name from the backend or a save, as a sprite: "team/teamlogo/<name>" when it is one
// of the logo set, else the default logo. Never a path made from outside text.
std::string TeamLogoSprite(const std::string& teamImage);
// The logo names of the set (what a team can pick).
const std::vector<std::string>& TeamLogoNames();

// The race button's text for the seconds to the week's end ("Finish" at 0 and below).
std::string RaceCountdownText(int64_t left);
// Seconds from `now` (local) to the next Sunday 00:00.
int64_t SecondsToSunday(const engine::DateTime& now);

// ---- the manager ----

class BalloonRaceManager : public core::SceneSingleton<BalloonRaceManager> {
public:
    static constexpr const char* kFileName = "/BalloonRaceConfig.save";
    static constexpr const char* kRaceLayer = "UI/balloonrace/BalloonRace";
    static constexpr const char* kStartLayer = "UI/balloonrace/BalloonRaceStartLayer";
    static constexpr double kFirstJoinDelay = 1.5;
    static constexpr int kJoinBonusSeconds = 1800;

    BalloonRaceData& GetBalloonRaceData();
    void LoadGameData();
    bool SaveData();
    void CreateData();

    void StartBalloonRaceActivity();
    void OnBalloonRaceListLoaded(const std::string& reply);
    void OnBalloonRaceListFailed();
    void UpdateUsersDataAI();
    // Ends the race: the opponents go, isOpen false, isStart true, saved, "balloonrace_update_btn".
    void SetBalloonRaceOver();
    void ResetBalloonRace();
    void ShowBalloonRaceStartLayer();
    BalloonRaceUserInfo* GetBalloonRaceUserInfo(int id);

    // Ends a running race that is decided at GameGlobals::CurrentLevel: the player finished
    // (a place 0 to 2 granted now, once, and its chest left waiting) or three opponents did.
    // True when it ended the race.
    bool CheckRaceEnd();
    // The map's daily look: isAppear := appear; on the first race day of a new week key the race
    // is reset and true is answered (the map queues the join pop-up). A decided race is ended
    // first.
    bool WeekCheck(int weekKey, bool appear);
    // The chest of a granted place has been shown.
    void ClaimShown();
    // Puts the scene hooks in place (the core's race hooks, the level start's standings).
    static void Install();

private:
    void GrantPlace(int place);

    std::optional<BalloonRaceData> data_;
    bool joining_ = false;
};

}  // namespace events
