#pragma once
// One grant of goods: a kind and a number. A number above 0 is a count; 0 or less means
// unlimited use for -num minutes.

#include <tuple>

#include "core/ItemType.h"
#include "core/RecordJson.h"

namespace core {

struct RewardStep {
    ItemType type{};
    int num = 0;

    RewardStep() = default;
    RewardStep(ItemType t, int n) : type(t), num(n) {}

    static constexpr auto Fields() {
        return std::tuple{Field("type", &RewardStep::type), Field("num", &RewardStep::num)};
    }
};

}  // namespace core
