#pragma once
// The store stand-in's file, "/StorePurchases.save": the confirmed purchases whose goods the game
// has not yet reported granted, and the number of the last order, from which tokens are made.

#include <tuple>
#include <vector>

#include "core/RecordJson.h"
#include "platform/Store.h"

namespace platform {

struct StorePurchases {
    std::vector<Purchase> unfinished;
    int lastOrder = 0;

    static constexpr auto Fields() {
        return std::tuple{
            core::Field("unfinished", &StorePurchases::unfinished),
            core::Field("lastOrder", &StorePurchases::lastOrder, core::kNotNegative<int>)};
    }
};

}  // namespace platform
