#include "app/Game.h"

#include "app/MapPlaceholder.h"
#include "app/SceneTemplate.h"
#include "app/StartScene.h"
#include "core/ConfigTables.h"
#include "core/GameLog.h"
#include "core/SaveManager.h"

void RegisterGame(engine::Engine& e) {
    e.components.Register<StartScene>("StartScene");
    e.components.Register<LoadBarCtrl>("LoadBarCtrl");
    e.components.Register<MapPlaceholder>("MapPlaceholder");

    e.scenes.Register("StartScene",
                      [](engine::Scene& s) { BuildSceneFromTemplate(s, "UI/scene/StartScene"); });
    e.scenes.Register("MainScene",
                      [](engine::Scene& s) { BuildSceneFromTemplate(s, "UI/scene/MainScene"); });
}

bool BootGame(engine::Engine&, std::string& error) {
    core::GameLog::HookEngineLog();
    if (auto fault = core::ConfigTables::LoadAll()) {
        error = fault->Message();
        return false;
    }
    return true;
}

void FlushGame() { core::SaveManager::Instance().Flush(); }

void StartGame(engine::Engine& e, const AppOptions& options) {
    if (options.level && e.scenes.Has("GameScene")) {
        e.scenes.Load("GameScene");
        return;
    }
    e.scenes.Load("StartScene");
}

GameProbes MakeGameProbes(engine::Engine&) {
    GameProbes p;
    p.wallet = [] {
        auto& wallet = core::SaveManager::Instance().GetWalletData();
        return nlohmann::json{{"coins", wallet.coin}, {"lives", wallet.energy}};
    };
    return p;
}
