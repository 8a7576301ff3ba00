#pragma once
// Currencies, lives and boosters of the save.

#include <tuple>

#include "core/Booster.h"
#include "core/RecordJson.h"

namespace core {

struct WalletData {
    int curLevel = 1;  // the next level to play
    int key = 0;
    int coin = 1000;
    int energy = 5;              // lives
    Booster tool_bring_1;        // pre-level Rocket
    Booster tool_bring_2;        // pre-level TNT
    Booster tool_bring_3;        // pre-level Lightball
    Booster tool_game_1;         // in-level Hammer
    Booster tool_game_2;         // in-level Glove
    Booster tool_game_3;         // in-level Cannon
    Booster tool_game_4;         // in-level Dice
    Booster tool_double_reward;  // only its unlimited period is used
    bool removeAds = false;

    static constexpr auto Fields() {
        return std::tuple{Field("curLevel", &WalletData::curLevel, kAtLeastOne),
                          Field("key", &WalletData::key),
                          Field("coin", &WalletData::coin, kNotNegative<int>),
                          Field("energy", &WalletData::energy, kNotNegative<int>),
                          Field("tool_bring_1", &WalletData::tool_bring_1),
                          Field("tool_bring_2", &WalletData::tool_bring_2),
                          Field("tool_bring_3", &WalletData::tool_bring_3),
                          Field("tool_game_1", &WalletData::tool_game_1),
                          Field("tool_game_2", &WalletData::tool_game_2),
                          Field("tool_game_3", &WalletData::tool_game_3),
                          Field("tool_game_4", &WalletData::tool_game_4),
                          Field("tool_double_reward", &WalletData::tool_double_reward),
                          Field("removeAds", &WalletData::removeAds)};
    }
};

}  // namespace core
