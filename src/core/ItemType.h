#pragma once
// The kinds of goods a reward, a purchase or a booster record is about.

#include "core/RecordJson.h"

namespace core {

enum class ItemType : int {
    Rocket = 1,  // pre-level boosters
    TNT = 2,
    Lightball = 3,
    Hammer = 4,  // in-level tools
    Glove = 5,
    Cannon = 6,
    Dice = 7,
    Coin = 8,
    limitLife = 9,       // unlimited lives for a time
    limitDbReward = 10,  // the double-reward booster for a time
    limitDbBook = 11,    // has no record of its own
};

template <>
struct EnumRange<ItemType> {
    static constexpr int min = 1, max = 11;
};

}  // namespace core
