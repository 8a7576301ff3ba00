#pragma once
// One row of goods for sale or to grant: the rows of the ShopConfigs tables, and rows that
// screens build at run time. SaveManager::GrantReward grants one.

#include <string>
#include <tuple>
#include <vector>

#include "core/RecordJson.h"
#include "core/RewardStep.h"

namespace core {

struct RewardConfig {
    // The row's identifier; the store product id of rows that are sold. "specialoffer" marks
    // the special-offer row.
    std::string title;
    std::vector<RewardStep> list;  // granted in order
    bool isRemoveAd = false;
    int coin = 0;         // granted when above 0
    int unlimitLife = 0;  // minutes of unlimited lives, granted when above 0
    int lives = 0;        // 1 adds a life, more fill the lives; granted with the row
    float price = 0;      // shown on the row

    static constexpr auto Fields() {
        return std::tuple{Field("title", &RewardConfig::title),
                          Field("list", &RewardConfig::list),
                          Field("isRemoveAd", &RewardConfig::isRemoveAd),
                          Field("coin", &RewardConfig::coin, kNotNegative<int>),
                          Field("unlimitLife", &RewardConfig::unlimitLife, kNotNegative<int>),
                          Field("lives", &RewardConfig::lives, kNotNegative<int>),
                          Field("price", &RewardConfig::price, kNotNegative<float>)};
    }
};

}  // namespace core
