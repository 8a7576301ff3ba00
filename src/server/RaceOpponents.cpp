#include "server/RaceOpponents.h"

#include <algorithm>
#include <array>
#include <random>

#include "server/ServerTime.h"

namespace server {

namespace {

constexpr std::array kBotNames = {"Mia",   "Leo",  "Ava",   "Noah", "Ella",  "Finn",
                                  "Zoe",   "Max",  "Lily",  "Owen", "Ruby",  "Theo",
                                  "Nora",  "Jack", "Ivy",   "Luca", "Emma",  "Hugo",
                                  "Chloe", "Sam",  "Grace", "Eli",  "Hazel", "Milo"};
constexpr std::array kBotTeams = {"Sweet Tooth", "Candy Crew",  "Star Pickers", "Sunny Side",
                                  "Rocket Club", "Palm Breeze", "Ice Cones",    "Lucky Five"};
// The logos of the game's team-logo bundle that a new team picks from.
constexpr std::array kBotLogos = {"teamlogo_board_golden", "teamlogo_pattern_rocket01",
                                  "teamlogo_pattern_palm01", "teamlogo_pattern_icecone02",
                                  "teamlogo_pattern_sun02"};

}  // namespace

UserRow RaceBot(int weekKey, int slot, int aroundLevel) {
    // mt19937's sequence is fixed by the standard; the draws below use it directly so that
    // every build makes the same bots.
    std::seed_seq weekSeed{weekKey};
    std::mt19937 week(weekSeed);
    std::seed_seq slotSeed{weekKey, slot};
    std::mt19937 gen(slotSeed);
    UserRow bot;
    bot.id = -(weekKey * 10 + slot + 1);
    // Places 7 names apart, so the four of a week never share one.
    const size_t name = (week() + static_cast<size_t>(slot) * 7) % kBotNames.size();
    bot.name = std::string(kBotNames[name]) + std::to_string(10 + gen() % 90);
    bot.level = std::max(1, aroundLevel + static_cast<int>(gen() % 11) - 5);
    if (gen() % 3 != 0) {
        bot.teamName = kBotTeams[gen() % kBotTeams.size()];
        bot.teamImage = kBotLogos[gen() % kBotLogos.size()];
    }
    return bot;
}

std::vector<UserRow> RaceOpponents(BackendStore& store, const UserRow& caller, int64_t now) {
    const int level = std::max(1, caller.level);
    std::vector<UserRow> opponents = store.NearestPlayers(caller.id, level, kRaceOpponents);
    const int week = IsoWeekKey(now);
    for (int slot = static_cast<int>(opponents.size()); slot < kRaceOpponents; ++slot)
        opponents.push_back(RaceBot(week, slot, level));
    return opponents;
}

}  // namespace server
