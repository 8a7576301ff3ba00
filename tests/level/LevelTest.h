#pragma once
// The fixture of the level's scene tests: a running engine with a scratch data folder, the
// level scene registered, and level files served from memory before the resource folder, so
// a test states its board as a picture and plays it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ScratchDir.h"
#include "core/CoreComponents.h"
#include "core/SaveManager.h"
#include "core/Singleton.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "level/BoardPicture.h"
#include "level/Element.h"
#include "level/GameControl.h"
#include "level/LevelDataStore.h"
#include "level/LevelFile.h"
#include "level/LevelProbes.h"
#include "level/LevelScene.h"

namespace level::test {

struct LevelTest : ::testing::Test {
    ScratchDir dir{"match3-level"};
    std::map<std::string, std::string> files;
    std::vector<std::string> logs;
    engine::Engine engine;

    LevelTest() {
        engine.UseDataDir(dir);
        engine::SetLogSink(
            [this](engine::LogLevel, std::string_view text) { logs.emplace_back(text); });
        core::RegisterCoreComponents(engine.components);
        RegisterLevelComponents(engine.components);
        RegisterGameScene(engine.scenes);
        LevelDataStore::Instance().SetReader(
            [this](const std::string& path) -> std::optional<std::string> {
                if (auto it = files.find(path); it != files.end()) return it->second;
                return engine.Resources().LoadText(path);
            });
    }
    ~LevelTest() override {
        engine.scenes.UnloadAll();
        core::ResetSingletonsForTests();
        GameControl::SetLevelRefusedHandler({});
        if (HasFailure())
            for (const auto& l : logs)
                std::cerr << "log: " << l << "\n";
        engine::SetLogSink({});
    }

    void UseLevel(int level, const MapData& data) { files[LevelPath(level)] = ToJson(data).dump(); }

    // Opens "GameScene" on the level and runs the frames of its start.
    GameControl* Play(int level, uint64_t seed = 1) {
        engine.random.Seed(seed);
        core::SaveManager::Instance().GetWalletData().curLevel = level;
        engine.scenes.Load("GameScene");
        engine.Frame(engine::Engine::kStep);
        return GameControl::Instance();
    }

    std::vector<std::string> Rows(const GameControl& gc) const {
        return BoardJson(gc)["rows"].get<std::vector<std::string>>();
    }

    bool Logged(std::string_view part) const {
        for (const auto& l : logs)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

// The cells of pieces left spent: a special stripped of its type that nothing has marked to
// clear. A combination strips its pieces and its own pass takes them, so on a board at rest
// such a piece is one it missed: it refuses every swap and goes only when some later blast
// happens to reach it.
inline std::string SpentSpecials(const GameControl& gc) {
    std::string cells;
    for (int x = 0; x < gc.Row_InMap; ++x) {
        for (int y = 0; y < gc.Col_InMap; ++y) {
            const Element* p = gc.Element_Arr[x][y].Get();
            if (p && p->m_kind == ElementKind::special && p->m_specialType == No_Clear &&
                !p->m_matching)
                cells += (cells.empty() ? "(" : " (") + std::to_string(x) + "," +
                         std::to_string(y) + ")";
        }
    }
    return cells;
}

}  // namespace level::test
