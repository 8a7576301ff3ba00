#pragma once
// The season pass's rules, apart from its screens: the season table "Configs/skiseason", the
// season's calendar (a season per calendar month), the experience of won levels turned into
// pass levels and, after the last level, piggy-bank coins, the claims of the reward cells, the
// gold pass's grant and the piggy bank's pay-out at the season's end.
//
// Every change that belongs together is made in memory before one save is requested, so a
// crash leaves either the state before or the state after, never half of it:
// - a claim marks its cell and grants its goods together;
// - the end of a season resets the pass and books the piggy-bank coins owed (with the gold
//   pass) in `pigPayout`, which the pay-out pop-up later adds to the wallet, once;
// - the gold pass is granted only once the store has confirmed its purchase.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Date.h"
#include "core/GloryData.h"
#include "core/RewardStep.h"

namespace core::glory {

inline constexpr const char* kSeasonTable = "Configs/skiseason";
inline constexpr int kLevels = 30;       // pass levels of a season
inline constexpr int kPiggyNeed = 10;    // experience per piggy step after the last level
inline constexpr int kPiggyCoins = 100;  // coins per piggy step
inline constexpr int kPiggyShown = 5000; // the piggy bar's full mark
// The gold pass's product in the store, and its price as shown.
inline constexpr const char* kGoldPassProduct = "goldpass";
inline constexpr float kGoldPassPrice = 4.99f;

struct PassReward {
    int chestKind = 0;  // above 0: shown as that chest; its goods are granted all the same
    std::vector<RewardStep> goods;
};
struct PassLevel {
    int need = 0;  // experience to complete the level
    PassReward gold, free;
};
struct SeasonTable {
    std::vector<PassLevel> levels;  // kLevels of them
};

// Reads a table in the resource's format: [[ [unused, need, gold, free], ... ]] with a reward
// [chest kind, [[type, num], ...]]. Answers why it cannot be used, or nothing.
std::optional<std::string> ParseSeasonTable(const nlohmann::json& root, SeasonTable& out);
// The shipped table, read once; null, logged, when it is missing or malformed.
const SeasonTable* Table();
void ForgetTable();  // tests

// The experience that completes the current level: the table's need, or kPiggyNeed after the
// last level (and while the table is unusable).
int NeedOf(const GloryData& g);

// ---- the season's calendar ----

enum class Season {
    First,     // no season before: the first one starts now (queue the start pop-up)
    Running,   // the season of this month
    Finished,  // the month changed: the old season ended and was reset (queue the finish pop-up)
};
// Decides and records the season for `now` (local month and year), as the map and the start-up
// do from the pass's level on. A finished season is reset at once and the piggy-bank coins owed
// are added to `pigPayout`; the lives cap follows the gold pass. Requests a save on any change.
Season CheckSeason(Date now);
// The start-up's look at the calendar, for a player at `level`: a season that ended while the
// app was closed is finished now (the finish pop-up queued), not only once the map opens; a
// pay-out still owed queues the finish pop-up again. A first season waits for the map.
void CheckSeasonAtStart(int level, Date now);

// ---- experience ----

// What one opening of the pass screen does with the pending experience (`getExp`), applied to
// `g`: level-ups carrying the rest over (up to the last level; the rest stays pending), else a
// piggy step after the last level (one per opening), else the pending experience is filled in.
struct ExpStep {
    int levelsUp = 0;
    bool piggy = false;
    bool filled = false;
};
ExpStep ApplyExperience(GloryData& g);

// ---- claims ----

enum class Claim { Granted, AlreadyClaimed, NotReached, NeedsGoldPass, NoReward };
// The claim of a cell: row 0 (the first free reward, one TNT) or a level row 1..30. Granted
// marks the row claimed and grants its goods in the same save; `granted` gets the goods.
Claim ClaimReward(int row, bool gold, std::vector<RewardStep>* granted = nullptr);
bool IsClaimed(const GloryData& g, int row, bool gold);
// The first free reward.
inline const std::vector<RewardStep>& FirstFreeReward() {
    static const std::vector<RewardStep> kFirst{{ItemType::TNT, 1}};
    return kFirst;
}

// ---- the gold pass and the piggy bank ----

// The gold pass of the running season, once its purchase is confirmed: saved, lives cap 8.
// False when it was bought already (nothing changes).
bool GrantGoldPass();
// GrantGoldPass for a purchase the store confirmed, then the backend is told: the profile's
// gold-pass flag, and a gift order "glory_pass" for the team-mates when the player is in a team.
bool ConfirmGoldPass();
// Pays the coins owed from an ended season into the wallet in one save and answers them; 0
// when nothing is owed.
int PayOutPiggyBank();

}  // namespace core::glory
