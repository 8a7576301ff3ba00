#pragma once
// One row of the booster shop: name, description and the coin price of a pack of three.

#include <string>
#include <tuple>

#include "core/RecordJson.h"

namespace core {

struct BoosterData {
    std::string boosterName;
    std::string detail;
    int price = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("boosterName", &BoosterData::boosterName),
                          Field("detail", &BoosterData::detail),
                          Field("price", &BoosterData::price, kNotNegative<int>)};
    }
};

}  // namespace core
