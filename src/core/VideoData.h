#pragma once
// The video save, "/VideoConfig.save": the map's free-coin ladder (videos left today), the
// shop's free-coin video (a cool-down after each one) and the remove-ads offer window.

#include <optional>
#include <tuple>

#include "core/RecordJson.h"
#include "core/VideoStep.h"

namespace core {

struct VideoData {
    VideoStep freeCoinData{Date::Now(), 0, 5};
    // Its cool-down ended 1800 s before the record was made, so a new one offers the video.
    VideoStep shopCoinData{Date::Now().AddSeconds(-1800), 0, 100};
    std::optional<VideoStep> noAdsPackData;  // created when the pack is first offered

    static constexpr auto Fields() {
        return std::tuple{Field("freeCoinData", &VideoData::freeCoinData),
                          Field("shopCoinData", &VideoData::shopCoinData),
                          Field("noAdsPackData", &VideoData::noAdsPackData)};
    }
};

}  // namespace core
