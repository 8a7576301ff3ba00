#pragma once
// Feature start levels from "Configs/GameConfig". Read once per run; remote configuration
// overwrites three of them at start. Fields absent from the file stay 0.

#include <tuple>

#include "core/RecordJson.h"

namespace core {

struct GameConfig {
    int MaxLevel = 0;        // highest playable level
    int OpenWinLevel = 0;    // win-streak gift
    int OpenBooksLevel = 0;  // collection event
    int OpenGloryPass = 0;   // season pass
    int FreeCoinLevel = 0;   // free-coin video
    int CirclePack = 0;
    int CarnieReward = 0;

    // The table, read on first use (ConfigTables::LoadAll reads it at start-up and reports a
    // fault; a later first use logs it and answers zeros).
    static GameConfig& Instance();

    static constexpr auto Fields() {
        return std::tuple{Field("MaxLevel", &GameConfig::MaxLevel, kAtLeastOne),
                          Field("OpenWinLevel", &GameConfig::OpenWinLevel, kNotNegative<int>),
                          Field("OpenBooksLevel", &GameConfig::OpenBooksLevel, kNotNegative<int>),
                          Field("OpenGloryPass", &GameConfig::OpenGloryPass, kNotNegative<int>),
                          Field("FreeCoinLevel", &GameConfig::FreeCoinLevel, kNotNegative<int>),
                          Field("CirclePack", &GameConfig::CirclePack, kNotNegative<int>),
                          Field("CarnieReward", &GameConfig::CarnieReward, kNotNegative<int>)};
    }
};

}  // namespace core
