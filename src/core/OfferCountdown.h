/*
 * Describes an offer's record for RecordJson, which reads and writes it through Fields().
 */
#pragma once
// A timed offer's clock. Kept in the save's shape; nothing creates one.

#include <tuple>

#include "core/Date.h"
#include "core/RecordJson.h"

namespace core {

// Stored as the int, so renumbering a kind changes what existing records mean.
enum class OfferKind : int { Starter = 0, Special = 1, Level = 2, Energy = 3, RemoveAd = 4 };

// Bounds what reading accepts: a stored 5 is refused and offerType keeps Starter. A new kind needs
// a higher max.
template <>
struct EnumRange<OfferKind> {
    static constexpr int min = 0, max = 4;
};

struct OfferCountdown {
    Date recordTime;
    int continueTimeNum = 0;
    bool isActive = false;
    OfferKind offerType = OfferKind::Starter;

    static constexpr auto Fields() {
        return std::tuple{Field("recordTime", &OfferCountdown::recordTime),
                          Field("continueTimeNum", &OfferCountdown::continueTimeNum),
                          Field("isActive", &OfferCountdown::isActive),
                          Field("offerType", &OfferCountdown::offerType)};
    }
};

}  // namespace core
