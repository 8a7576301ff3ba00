#pragma once
// The four opponents of a weekly race: the players whose levels are nearest the caller's, and
// where the backend has fewer than that, bots. A bot is made from the week and its place
// alone, so everyone asking in one week meets the same names and logos; its level is set
// around the caller's, since the race only counts the levels won after the join.

#include <cstdint>
#include <vector>

#include "server/BackendStore.h"

namespace server {

constexpr int kRaceOpponents = 4;

std::vector<UserRow> RaceOpponents(BackendStore& store, const UserRow& caller, int64_t now);

// Bot `slot` (0 to 3) of an ISO week key (ServerTime.h). Its id is negative, so it never
// meets a player's.
UserRow RaceBot(int weekKey, int slot, int aroundLevel);

}  // namespace server
