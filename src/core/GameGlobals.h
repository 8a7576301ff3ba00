#pragma once
// The running app's shared state: the level shown or played, the roots screens are placed
// under, where rewards fly to, decisions handed from one scene to the next, and time stamps
// for analytics and advertising. Nothing here is saved; every field starts from its default
// at launch and is read and written directly by whoever the comment names.

#include <array>
#include <string>

#include "core/Date.h"
#include "engine/Math.h"
#include "engine/Node.h"

namespace core {

struct GameGlobals {
    GameGlobals() = delete;

    // The level the map shows and the level scene plays; copied from the save by both scenes.
    static inline int CurrentLevel = 1;
    // Back on the map from a won level; the map clears it after the return sequence.
    static inline bool ReturnFromWin = false;
    // One pre-level booster came from a rewarded video on the level-start screen.
    static inline bool BoosterByVideo = false;
    // The double-reward booster was running when the level started.
    static inline bool DoubleRewardActive = false;
    // Pre-level boosters chosen for the next level: 0 Rocket, 1 TNT, 2 Lightball.
    static inline std::array<bool, 3> BroughtBoosters{};
    static inline bool DebugMode = false;
    static inline bool IsTestDevice = false;
    // Highest level still reported to the backend.
    static inline int LevelLimit = 3400;
    // The collection event collects pieces in the levels now, and the points of the last level.
    static inline bool BookActive = false;
    static inline int BookPointsEarned = 0;
    // Coins of the last win not yet flown into the coin bar (it shows the saved coins minus these).
    static inline int WinCoins = 0;
    // The next map entry is the first of this run.
    static inline bool FirstEnterMain = true;
    // Levels lost in this run.
    static inline int LoseCount = 0;
    static inline bool GloryPassOpened = false;

    // "Canvas/UIRoot" and "Canvas/UIRoot2" of the scene created last; the map's input blocker.
    static inline engine::NodeRef UIRoot;
    static inline engine::NodeRef UIRoot2;
    static inline engine::NodeRef TouchPanel;
    // World positions rewards fly to; set by the map and kept while a level runs.
    static inline engine::Vec3 CoinFlyTarget{};
    static inline engine::Vec3 LifeFlyTarget{};
    static inline engine::Vec3 TabFlyTarget{};
    static inline engine::Vec3 StartButtonPos{};
    static inline bool InLevelScene = false;

    // Put before the device identifier to form the backend device id.
    static inline std::string DeviceIdPrefix = "match3_";
    // Test mode's automatic play (moves are not counted).
    static inline bool AutoTest = false;

    // Advertising: unit indices, per rewarded unit 1 loaded / -1 failed, and time stamps.
    static inline int RewardAdUnitIndex = 0;
    static inline int InterstitialUnitIndex = 0;
    static inline std::array<int, 3> AdFlags{-1, -1, -1};
    static inline Date SessionStartTime = Date::Now();
    static inline Date RewardAdShownTime = Date::Now();
    static inline Date RewardAdLoadedTime = Date::Now();

    // Welcome-back check at start-up: tier 0-3 of the gift (-1 none) and whole days away.
    static inline int WelcomeBackTier = -1;
    static inline int DaysAway = 0;
    // This login: the network date, or the device clock.
    static inline Date LoginTime = Date::Now();
    // The daily-reward pop-up was queued once in this run.
    static inline bool DailyQueued = false;

    // The hand-over flags a level's play reads and writes, back at their launch values, for a
    // run that plays one level after another from a fresh start (tests, the level report).
    static void ResetLevelFlags() {
        WinCoins = 0;
        BookPointsEarned = 0;
        BookActive = false;
        GloryPassOpened = false;
        ReturnFromWin = false;
        DebugMode = false;
        LoseCount = 0;
        BroughtBoosters = {};
        BoosterByVideo = false;
        AutoTest = false;
    }
};

}  // namespace core
