#pragma once
// How a ranking row shows its place: the first three a medal, the others their number. Places
// follow the backend's order; players or teams of equal score keep it and get places of their
// own. The player's own row is found by id, never by name or score.

#include <string>
#include <vector>

namespace teams {

struct RankLook {
    int medal = -1;    // 0 to 2, or -1 for none
    std::string text;  // empty with a medal
};
RankLook RankOf(int index);

inline constexpr int kRankedPlayers = 100;
inline constexpr int kRankedTeams = 50;
inline constexpr int kRankingGateLevel = 22;  // the page opens above it

// The index of the row whose id is `ownId`, or -1 (also for an id of 0: no account, no team).
int OwnRow(const std::vector<int>& ids, int ownId);

}  // namespace teams
