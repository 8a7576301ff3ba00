#pragma once
// The fixture of the obstacle tests: the level fixture with the obstacle family registered and
// installed, a board of filler cells with a level file's obstacle lists, and the board's
// obstacles read back as a picture.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "level/GameControl.h"
#include "level/LevelTest.h"
#include "level/Obstacle.h"
#include "obstacles/ObstacleFamily.h"

namespace obstacles::test {

using level::GameControl;
using level::MapData;
using level::ObjElement;

struct ObstaclesTest : level::test::LevelTest {
    GameControl* gc = nullptr;

    ObstaclesTest() {
        ObstacleFamily::RegisterComponents(engine.components);
        ObstacleFamily::Install();
    }
    ~ObstaclesTest() override { GameControl::SetObstacleServices(nullptr); }

    // A w x h board of cells the initial fill colours.
    static MapData Board(int w, int h) {
        std::string picture;
        for (int y = 0; y < h; ++y)
            picture += std::string(static_cast<size_t>(w), '?') + "\n";
        return level::LevelFromPicture(picture);
    }

    GameControl* Start(const MapData& level, int number = 30) {
        UseLevel(number, level);
        gc = Play(number);
        return gc;
    }

    // Obstacle_Arr as a picture, top row first: one letter per obstacle object, 'a' for the
    // first met reading the picture, '.' for a cell without one.
    std::vector<std::string> Obstacles() const {
        std::map<const level::Obstacle*, char> letters;
        std::vector<std::string> rows;
        for (int y = gc->Col_InMap - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < gc->Row_InMap; ++x) {
                const level::Obstacle* o = gc->Obstacle_Arr[x][y].Get();
                if (!o) {
                    row += '.';
                    continue;
                }
                auto it = letters.emplace(o, static_cast<char>('a' + letters.size())).first;
                row += it->second;
            }
            rows.push_back(row);
        }
        return rows;
    }
};

// An entry of an obstacle list.
inline ObjElement Obj(int kind, int x, int y, int type = 0, int level = 0,
                      std::string specified = {}) {
    ObjElement o;
    o.kind = kind;
    o.type = type;
    o.level = level;
    o.specified = std::move(specified);
    o.x = x;
    o.y = y;
    return o;
}

}  // namespace obstacles::test
