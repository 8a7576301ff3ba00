#pragma once
// The booster shop rows, "Configs/BoosterConfig", indexed by ItemType minus 1: Rocket, TNT,
// Lightball (pre-level boosters), then Hammer, Glove, Cannon, Dice (in-level tools).

#include <tuple>
#include <vector>

#include "core/BoosterData.h"
#include "core/RecordJson.h"

namespace core {

struct BoosterConfig {
    static constexpr size_t kRows = 7;

    std::vector<BoosterData> boosterDatas;

    static constexpr auto Fields() {
        return std::tuple{
            Field("boosterDatas", &BoosterConfig::boosterDatas,
                  Rule<std::vector<BoosterData>>{
                      [](const std::vector<BoosterData>& rows) { return rows.size() == kRows; },
                      "must hold the 7 boosters"})};
    }
};

}  // namespace core
