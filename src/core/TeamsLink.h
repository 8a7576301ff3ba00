#pragma once
// What the core and the platform services ask of the teams subsystem, which comes later in
// the build order: teams::Install() (src/teams/TeamManager.h) puts the backend client and the
// social profile behind these hooks at boot. Without it (the core's own tests) the stand-ins
// answer: no backend client, and a player in no team.

#include <functional>
#include <string>

namespace core {

struct TeamsLink {
    TeamsLink() = delete;

    // TeamManager::ContinueNet: starts the backend device login in the background and returns
    // at once; callers never wait for it or read its outcome.
    static std::function<void()> ContinueNet;
    // UserConfigStore::GetUserInfo(): the player's backend id (googleId) and team id (0: none).
    static std::function<std::string()> UserGoogleId;
    static std::function<int()> UserTeamId;
    // UserConfigStore::CountUnusedHelps(): lives received from team-mates and not yet claimed.
    static std::function<int()> CountUnusedHelps;
    // TeamManager::UpdateLevel: reports a won level to the backend; no answer is awaited.
    static std::function<void(int)> UpdateLevel;
    // TeamManager::UpdateGoldenPass: the backend profile's gold-pass flag; no answer awaited.
    static std::function<void(int)> UpdateGoldenPass;
    // TeamManager::CreateOrderInfo(remark): a gift order the team-mates can claim.
    static std::function<void(const std::string&)> CreateGiftOrder;

    // Puts the stand-ins back (tests that replaced a hook).
    static void UseStandIns();
};

}  // namespace core
