/*
 * Turns a level file's difficulty number into an enum and the enum into a fixed row of looks that
 * the difficulty components share.
 */
#include "screens/Difficulty.h"

#include "core/GameGlobals.h"
#include "level/LevelDataStore.h"
#include "level/MapData.h"

namespace screens {

// Unknown numbers such as 3 or -1 end as Normal, which keeps LookOf's index within its table.
Difficulty DifficultyOf(int value) {
    return value == 1 ? Difficulty::Hard : value == 2 ? Difficulty::SuperHard : Difficulty::Normal;
}

Difficulty CurrentDifficulty() {
    const level::MapData* data =
        level::LevelDataStore::Instance().GetMapData(core::GameGlobals::CurrentLevel);
    return data ? DifficultyOf(data->difficulty) : Difficulty::Normal;
}

const DifficultyLook& LookOf(Difficulty d) {
    // Rows stand in enum order, because the enum value is the index.
    static const DifficultyLook looks[] = {
        {std::nullopt, std::nullopt, false, false, "", ""},
        {0, std::nullopt, true, true, "x6", "+100"},
        {1, "Super Hard", true, true, "x10", "+150"},
    };
    return looks[static_cast<int>(d)];
}

}  // namespace screens
