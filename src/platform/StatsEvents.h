#pragma once
// The game's calls to the second analytics SDK: named events with one value, and level
// start, failure and completion, each followed by the event of its band of levels
// ("level_1_1000" below 1000, "level_1001_2000" from 1000 to 1999, none from 2000 on).

#include <string>

namespace platform {

class StatsEvents {
public:
    StatsEvents() = delete;

    static inline bool Enabled = true;

    static void SendEvent(const std::string& name, const std::string& key, int value);
    static void LevelStart(int level);
    static void LevelFail(int level);
    static void LevelFinish(int level);
    // The app's page in the store.
    static void OpenStorePage();
};

}  // namespace platform
