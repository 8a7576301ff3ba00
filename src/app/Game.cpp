#include "app/Game.h"

#include "app/MapPlaceholder.h"
#include "app/SceneTemplate.h"
#include "app/StartScene.h"

void RegisterGame(engine::Engine& e) {
    e.components.Register<StartScene>("StartScene");
    e.components.Register<LoadBarCtrl>("LoadBarCtrl");
    e.components.Register<MapPlaceholder>("MapPlaceholder");

    e.scenes.Register("StartScene",
                      [](engine::Scene& s) { BuildSceneFromTemplate(s, "UI/scene/StartScene"); });
    e.scenes.Register("MainScene",
                      [](engine::Scene& s) { BuildSceneFromTemplate(s, "UI/scene/MainScene"); });
}

void StartGame(engine::Engine& e, const AppOptions& options) {
    if (options.level && e.scenes.Has("GameScene")) {
        e.scenes.Load("GameScene");
        return;
    }
    e.scenes.Load("StartScene");
}

GameProbes MakeGameProbes(engine::Engine&) { return {}; }
