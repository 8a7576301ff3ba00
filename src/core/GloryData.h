#pragma once
// The season pass's saved state.

#include <optional>
#include <tuple>
#include <vector>

#include "core/RecordJson.h"

namespace core {

struct GloryData {
    int passLv = 0;
    int passExp = 0;  // points inside the current level
    int getExp = 0;   // points earned, not yet added to the pass
    bool buyGoldPass = false;
    // Levels whose free / gold reward was claimed; absent until the pass screen first needs them.
    std::optional<std::vector<int>> passFreeClaimList;
    std::optional<std::vector<int>> passGoldClaimList;
    int pigCoin = 0;  // coins in the piggy bank
    int startMonth = 0;  // month (1 to 12) of the running season; 0 before the first
    bool isStart = false;
    int startYear = 0;  // its year; 0 in saves from before the year was kept
    int pigPayout = 0;  // piggy-bank coins of an ended season, owed until the pay-out pop-up

    static constexpr auto Fields() {
        return std::tuple{Field("passLv", &GloryData::passLv, kNotNegative<int>),
                          Field("passExp", &GloryData::passExp, kNotNegative<int>),
                          Field("getExp", &GloryData::getExp, kNotNegative<int>),
                          Field("buyGoldPass", &GloryData::buyGoldPass),
                          Field("passFreeClaimList", &GloryData::passFreeClaimList),
                          Field("passGoldClaimList", &GloryData::passGoldClaimList),
                          Field("pigCoin", &GloryData::pigCoin, kNotNegative<int>),
                          Field("startMonth", &GloryData::startMonth),
                          Field("isStart", &GloryData::isStart),
                          Field("startYear", &GloryData::startYear, kNotNegative<int>),
                          Field("pigPayout", &GloryData::pigPayout, kNotNegative<int>)};
    }
};

}  // namespace core
