/*
 * Decides when lives may be asked for and books what helps bring in. AskRefusal and CooldownLeft
 * work from the time of the last request; StoreHelps puts received helps into the profile, where
 * ClaimReceivedLife later finds them. The two functions that grant something change the amounts,
 * ask for the saves and dispatch their event last, so a listener reads the new amounts.
 */
#include "teams/LifeRequests.h"

#include <algorithm>
#include <cstdio>

#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameLog.h"
#include "core/LivesManager.h"
#include "core/SaveManager.h"
#include "teams/UserConfigStore.h"

namespace teams {

namespace {

double SecondsSince(const core::Date& from, const core::Date& now) {
    return static_cast<double>(now.ticks - from.ticks) / core::Date::kTicksPerSecond;
}

}  // namespace

std::optional<std::string> AskRefusal(const core::Date& now, const UserConfig& profile,
                                      int unusedHelps) {
    // Waiting is tested first, so its tip wins when both reasons hold. At exactly 14400 s the wait
    // is over, as in CooldownLeft.
    if (SecondsSince(profile.requestLivesTime, now) < LifeRules::kAskCooldownSeconds)
        return std::string(LifeRules::kWaitTip);
    if (unusedHelps >= LifeRules::kUnclaimedCap) return std::string(LifeRules::kCapTip);
    return std::nullopt;
}

int CooldownLeft(const core::Date& now, const UserConfig& profile) {
    const double elapsed = SecondsSince(profile.requestLivesTime, now);
    if (elapsed >= LifeRules::kAskCooldownSeconds) return 0;
    // Elapsed time is cut to whole seconds before subtracting, so the result stays at least 1
    // while the wait lasts: 14399.5 s gives 14400 - 14399 = 1.
    return static_cast<int>(LifeRules::kAskCooldownSeconds) - static_cast<int>(elapsed);
}

std::string CountdownText(int remain) {
    char buf[32];
    // Exactly 3600 takes the second form, "60:00"; 3661 gives "1h 1m".
    if (remain > 3600)
        std::snprintf(buf, sizeof buf, "%dh %dm", remain / 3600, remain % 3600 / 60);
    else
        std::snprintf(buf, sizeof buf, "%02d:%02d", remain / 60, remain % 60);
    return buf;
}

int StoreHelps(UserConfig& profile, const std::vector<MyTeam::HelpInfo>& helps) {
    if (!profile.helpInfoList) profile.helpInfoList.emplace();
    auto& stored = *profile.helpInfoList;
    int added = 0;
    for (const MyTeam::HelpInfo& h : helps) {
        // The search covers helps added earlier in this loop too, so an id that comes twice in one
        // answer is stored once.
        const bool known = std::any_of(stored.begin(), stored.end(),
                                       [&](const MyTeam::HelpInfo& s) { return s.id == h.id; });
        if (known) continue;
        stored.push_back(h);
        ++added;
    }
    return added;
}

bool TakeHelpAnswer(int requestId, const std::string& text) {
    UserConfigStore& store = UserConfigStore::Instance();
    UserConfig& profile = store.GetConfig();
    if (!profile.helpList) profile.helpList.emplace();
    if (std::find(profile.helpList->begin(), profile.helpList->end(), requestId) ==
        profile.helpList->end())
        profile.helpList->push_back(requestId);
    store.Save();
    auto answer = ReadAnswer(text, "help");
    if (!answer || answer->code == 500) {
        core::GameLog::Log("help for life request " + std::to_string(requestId) +
                           " refused: " + (answer ? answer->msg : std::string("no answer")));
        return false;
    }
    auto& save = core::SaveManager::Instance();
    save.AddCoin(LifeRules::kHelpCoins);
    save.RequestSave();
    core::EventCenter::Instance().Dispatch(core::events::ChangeCoin, {});
    return true;
}

LifeClaim ClaimReceivedLife(int helpId) {
    UserConfigStore& store = UserConfigStore::Instance();
    UserConfig& profile = store.GetConfig();
    auto& list = *profile.helpInfoList;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const MyTeam::HelpInfo& h) { return h.id == helpId && !h.isUse; });
    if (it == list.end()) return LifeClaim::Unknown;
    auto& lives = core::LivesManager::Instance();
    // Tested before the help is marked, so a claim made with full lives can be repeated later.
    if (lives.IsFull()) return LifeClaim::Full;
    it->isUse = true;
    lives.AddLives(1);
    core::SaveManager::Instance().RequestSave();
    store.Save();
    core::EventCenter::Instance().Dispatch(core::events::OnUpdateFreeLivesNum, {});
    return LifeClaim::Added;
}

}  // namespace teams
