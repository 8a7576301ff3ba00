#pragma once
// The numbers that tune the game after release: feature start levels, the interstitial
// frequency, the welcome-back thresholds, the level speed and the map backgrounds. Every
// field holds its built-in default until remote configuration has copied the server's values
// in (RemoteConfigSdk); nothing here is saved. Read it where the value is needed:
//
//   if (level >= RemoteConfigData::Instance().CirclePackStartLevel) ...

#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace platform {

class RemoteConfigData : public core::Singleton<RemoteConfigData> {
public:
    // Background pictures are numbered 1 to this; one per level band.
    static constexpr int kBgPictures = 6;
    static constexpr int kBgBands = 6;

    // The level scene's time scale when strictly between 0.5 and 5.
    float GameRate = 1;
    // Interstitials from this level on, every rate-th win or loss (0: none).
    int InterWinLevel = 15;
    int InterWinRate = 1;
    int InterLoseLevel = 15;
    int InterLoseRate = 1;
    std::optional<std::string> MapMoveLevelsText;
    // Copied into GameConfig when the server's values arrive.
    int BookStartLevel = 28;
    int GloryPassStartLevel = 40;
    int WinStreakStartLevel = 32;
    // Map buttons from these levels on.
    int RaceStartLevel = 20;
    int CarnieRewardStartLevel = 53;
    int CirclePackStartLevel = 45;
    int RemoveAdPackStartLevel = 16;
    int GrandpaPackStartLevel = 64;
    int TeamPackStartLevel = 30;
    // One picture number per level band, as six digits.
    static constexpr const char* kDefaultBgImageIndexText = "123456";
    std::string BgImageIndexText = kDefaultBgImageIndexText;
    std::vector<int> BgImageIndexes{1, 2, 3, 4, 5, 6};
    // Days away for the welcome-back gift's tiers 0 to 3.
    int AwardBackQuitTime1 = 3;
    int AwardBackQuitTime2 = 7;
    int AwardBackQuitTime3 = 14;
    int AwardBackQuitTime4 = 30;
    // The daily reward only above this level.
    int DailyQuitLevel = 20;

    // Rebuilds BgImageIndexes from six digits 1 to 6; any other text (a digit naming a
    // picture that does not exist included) is refused with a log line and the default order
    // 1 to 6 taken, so a reader's band index always finds a picture.
    void ParseBgImageIndexes(const std::string& text);
    static bool IsBgImageIndexText(const std::string& text);
};

}  // namespace platform
