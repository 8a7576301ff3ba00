#pragma once
// A table of reward rows: "Configs/ShopConfigs", "Configs/DailyConfigs",
// "Configs/WelcomeConfigs", "Configs/GrandPaConfigs" and "Configs/TeamPackConfigs". Users
// get one by path from ConfigTables and read its rows in place.

#include <tuple>
#include <vector>

#include "core/RecordJson.h"
#include "core/RewardConfig.h"

namespace core {

struct ShopConfigs {
    std::vector<RewardConfig> configs;

    static constexpr auto Fields() { return std::tuple{Field("configs", &ShopConfigs::configs)}; }
};

}  // namespace core
