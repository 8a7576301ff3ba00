#pragma once
// The fixture of the move-cycle tests of the level model: a level from a picture, the
// special-pieces and obstacle services replaced by recorders (the level alone has no clear
// pass), and the board read back as pictures of pieces or of match marks.

#include <memory>
#include <string>
#include <vector>

#include "LevelTest.h"
#include "level/Element.h"
#include "level/GameControl.h"
#include "level/ObstacleServices.h"
#include "level/SpecialServices.h"

namespace level::test {

// Calls of the services, in order, as "DoClear(true)", "DoDuck", ...
using CallLog = std::vector<std::string>;

struct RecordingSpecials : SpecialServices {
    explicit RecordingSpecials(CallLog& log) : log(log) {}
    CallLog& log;
    bool roomForBringIns = false;
    bool duckCollects = false;
    void DoClear(GameControl&, bool flagDown) override {
        log.push_back(flagDown ? "DoClear(true)" : "DoClear(false)");
    }
    bool DoDuck(GameControl&) override {
        log.push_back("DoDuck");
        return duckCollects;
    }
    bool HasRoomForBringIns(GameControl&) override { return roomForBringIns; }
    void BringInBoosters(GameControl&) override { log.push_back("BringInBoosters"); }
};

struct RecordingObstacles : ObstacleServices {
    explicit RecordingObstacles(CallLog& log) : log(log) {}
    CallLog& log;
    void MatchObstacle(GameControl&) override { log.push_back("MatchObstacle"); }
    void DoObstacle(GameControl&) override { log.push_back("DoObstacle"); }
    void HitObstacleAt(GameControl&, int x, int y, int colour) override {
        log.push_back("HitObstacleAt(" + std::to_string(x) + "," + std::to_string(y) + "," +
                      std::to_string(colour) + ")");
    }
    void HitCage(GameControl&, int x, int y) override {
        log.push_back("HitCage(" + std::to_string(x) + "," + std::to_string(y) + ")");
    }
};

struct MoveTest : LevelTest {
    CallLog calls;
    std::shared_ptr<RecordingSpecials> specials = std::make_shared<RecordingSpecials>(calls);
    std::shared_ptr<RecordingObstacles> obstacles = std::make_shared<RecordingObstacles>(calls);
    GameControl* gc = nullptr;

    MoveTest() {
        GameControl::SetSpecialServices(specials);
        GameControl::SetObstacleServices(obstacles);
    }
    ~MoveTest() override {
        GameControl::SetSpecialServices(nullptr);
        GameControl::SetObstacleServices(nullptr);
    }

    // Plays the level under the given number, by default a fresh one from 21 on (past the
    // early levels' touch rule and the levels with a tutorial; the level store keeps the last
    // level it read).
    GameControl* Start(const MapData& level, int number = 0) {
        if (number == 0) number = nextLevel++;
        UseLevel(number, level);
        gc = Play(number);
        // Move tests touch at once: lift the loading overlay instead of waiting for its fade.
        if (engine::Node* overlay = engine.scenes.Active()->Find("Canvas/LoadingLayer")) {
            overlay->Destroy();
            engine.Frame(0);
        }
        // The calls of the level's start (its bring-ins) are not the move's.
        calls.clear();
        return gc;
    }
    GameControl* Start(std::string_view picture, int number = 0) {
        return Start(LevelFromPicture(picture), number);
    }
    int nextLevel = 21;

    Element* At(int x, int y) const { return gc->Element_Arr[x][y].Get(); }

    // One character per cell, top row first: '.' unmarked, 'x' marked, 'o' marked and merging,
    // and on a cell whose piece records a special to build, that special's letter.
    std::vector<std::string> Marks() const {
        static const char kBuild[] = {'.', '-', '|', 'T', 'L', 'F'};
        std::vector<std::string> rows;
        for (int y = gc->Col_InMap - 1; y >= 0; --y) {
            std::string row;
            for (int x = 0; x < gc->Row_InMap; ++x) {
                const Element* p = At(x, y);
                char c = '.';
                if (p && p->m_matching) c = p->m_combining ? 'o' : 'x';
                if (p && p->m_buildType != No_Clear) c = kBuild[p->m_buildType];
                row += c;
            }
            rows.push_back(row);
        }
        return rows;
    }
};

// A picture as the rows Rows() and Marks() answer: blanks dropped, one string per line.
inline std::vector<std::string> Picture(std::string_view text) {
    std::vector<std::string> rows;
    std::string row;
    for (char c : text) {
        if (c == '\n') {
            if (!row.empty()) rows.push_back(row);
            row.clear();
        } else if (c != ' ' && c != '\t') {
            row += c;
        }
    }
    if (!row.empty()) rows.push_back(row);
    return rows;
}

}  // namespace level::test
