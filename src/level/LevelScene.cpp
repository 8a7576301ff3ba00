/*
 * Connects the level code to the engine's registries. One function registers the component types
 * under the names given here, and it has to run before the scene's template is instantiated, as
 * the template uses them. The other stores a builder for "GameScene", which does its work when the
 * scene manager calls it, not at registration.
 */
#include "level/LevelScene.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "level/Board.h"
#include "level/Cage.h"
#include "level/CurtainWindow.h"
#include "level/Element.h"
#include "level/Floor.h"
#include "level/GameControl.h"
#include "level/Ground.h"
#include "level/GuideCtrl.h"
#include "level/KindCreation.h"
#include "level/MacaroonBg.h"
#include "level/MapGround.h"
#include "level/MissileObs.h"
#include "level/Obstacle.h"
#include "level/RandomIceCrack.h"
#include "level/RoofItem.h"
#include "level/ToolPanel.h"
#include "level/ScreenServices.h"

namespace level {

void RegisterLevelComponents(engine::ComponentRegistry& r) {
    r.Register<GameControl>("GameControl");
    r.Register<Element>("Element");
    r.Register<Board>("Board");
    r.Register<Floor>("Floor");
    r.Register<Cage>("Cage");
    r.Register<RoofItem>("RoofItem");
    r.Register<RandomIceCrack>("RandomIceCrack");
    r.Register<Ground>("Ground");
    r.Register<GuideCtrl>("GuideCtrl");
    r.Register<MapGround>("MapGround");
    r.Register<Obstacle>("Obstacle");
    r.Register<CurtainWindow>("CurtainWindow");
    r.Register<MacaroonBg>("MacaroonBg");
    r.Register<MissileObs>("MissileObs");
    r.Register<ToolPanel>("ToolPanel");
    RegisterKindComponents(r);
}

void RegisterGameScene(engine::SceneManager& scenes,
                       std::function<void(engine::Node* canvas)> mount) {
    // The callback is captured by copy, so it outlives this call and serves each later build of
    // the scene.
    scenes.Register("GameScene", [mount](engine::Scene& scene) {
        auto& e = engine::Engine::Current();
        // If the template can't be instantiated, the scene stays without a canvas and neither the
        // level widgets nor `mount` run.
        if (engine::Node* canvas = e.Resources().Instantiate("UI/scene/GameScene", scene.Root())) {
            // The canvas gets its size before any widgets are mounted, so they can rely on it.
            canvas->size = e.screen.CanvasSize();
            ScreenServices::Current().MountLevelWidgets(canvas);
            if (mount) mount(canvas);
        }
    });
}

}  // namespace level
