/*
 * Decides after a win or a loss whether an interstitial is due and passes the request to
 * SdkBridge. Level limits and rates are read from RemoteConfigData at each call, so changed values
 * count from the next level's end.
 */
#include "platform/InterstitialRequest.h"

#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "platform/RemoteConfigData.h"
#include "platform/SdkBridge.h"

namespace platform {

bool InterstitialRequest::Meets(int counter, int rate) {
    // Must come first, since a remainder by zero is undefined.
    if (rate == 0) return false;
    if (rate == -1) return true;  // INT_MIN % -1 would overflow
    return counter % rate == 0;
}

void InterstitialRequest::Request(const std::string&) {
    SdkBridge::Instance().ShowInterstitial(nullptr);
}

void InterstitialRequest::RequestAfterWin() {
    const RemoteConfigData& remote = RemoteConfigData::Instance();
    const int level = core::GameGlobals::CurrentLevel;
    // With InterWinLevel 10 and InterWinRate 3, level 10 shows nothing and level 12 is the first
    // to ask.
    if (level >= remote.InterWinLevel && Meets(level, remote.InterWinRate)) Request("");
}

void InterstitialRequest::RequestAfterLose() {
    // Losses below InterLoseLevel count as well, so the first loss at or above it may already hit
    // a multiple of the rate.
    core::GameGlobals::LoseCount += 1;
    const RemoteConfigData& remote = RemoteConfigData::Instance();
    if (core::GameGlobals::CurrentLevel >= remote.InterLoseLevel &&
        Meets(core::GameGlobals::LoseCount, remote.InterLoseRate)) {
        core::GameLog::Log("Fail insert ad!!");
        Request("");
    }
}

}  // namespace platform
