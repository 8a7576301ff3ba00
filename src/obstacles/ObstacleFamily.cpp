/*
 * Connects the level's controller with the obstacle code. Install hands the controller one shared
 * object, whose methods pass each call on to the free function of the same name in this namespace.
 * The rules and the damage live in those functions; the methods here add nothing but the
 * conversion of the controller for the missile sweeps. RegisterComponents separately makes the
 * obstacle views known to the engine by name.
 */
#include "obstacles/ObstacleFamily.h"

#include <memory>

#include "engine/ComponentRegistry.h"
#include "level/GameControl.h"
#include "obstacles/AlienObs.h"
#include "obstacles/BasketBallObs.h"
#include "obstacles/BigClearing.h"
#include "obstacles/BookCabinetObs.h"
#include "obstacles/BubbleGunObs.h"
#include "obstacles/CactusObs.h"
#include "obstacles/CarrotPot.h"
#include "obstacles/ChickHouseObs.h"
#include "obstacles/CoffeeMachine.h"
#include "obstacles/CookieBox.h"
#include "obstacles/Covers.h"
#include "obstacles/FireworkObs.h"
#include "obstacles/FlowerBed.h"
#include "obstacles/FlowerFruitObs.h"
#include "obstacles/GrassObs.h"
#include "obstacles/HitRules.h"
#include "obstacles/LampObs.h"
#include "obstacles/LittleObstacle.h"
#include "obstacles/MacaroonObs.h"
#include "obstacles/MagicBox.h"
#include "obstacles/MissileClearing.h"
#include "obstacles/ObstacleClearing.h"
#include "obstacles/ObstaclePlacement.h"
#include "obstacles/PopcornBag.h"
#include "obstacles/PopcornMachine.h"
#include "obstacles/RefrigeratorObs.h"
#include "obstacles/RulerObs.h"
#include "obstacles/SteelRulerObs.h"
#include "obstacles/TrunkObs.h"

namespace obstacles {

// The setter is static, so no GameControl object is needed at this point.
void ObstacleFamily::Install() {
    level::GameControl::SetObstacleServices(std::make_shared<ObstacleFamily>());
}

// Each class goes in under its own name, written out as a string, so renaming a class leaves its
// key unchanged until the string is edited too. LittleObstacle covers several obstacles: boxes,
// stones, toasters, cups and ice cells share this one component.
void ObstacleFamily::RegisterComponents(engine::ComponentRegistry& r) {
    r.Register<AlienObs>("AlienObs");
    r.Register<BasketBallObs>("BasketBallObs");
    r.Register<BookCabinetObs>("BookCabinetObs");
    r.Register<BubbleGunObs>("BubbleGunObs");
    r.Register<CactusObs>("CactusObs");
    r.Register<CarrotPot>("CarrotPot");
    r.Register<ChickHouseObs>("ChickHouseObs");
    r.Register<CoffeeMachine>("CoffeeMachine");
    r.Register<CookieBox>("CookieBox");
    r.Register<FireworkObs>("FireworkObs");
    r.Register<FlowerBed>("FlowerBed");
    r.Register<FlowerFruitObs>("FlowerFruitObs");
    r.Register<GrassObs>("GrassObs");
    r.Register<LampObs>("LampObs");
    r.Register<LittleObstacle>("LittleObstacle");
    r.Register<MacaroonObs>("MacaroonObs");
    r.Register<MagicBox>("MagicBox");
    r.Register<PopcornMachine>("PopcornMachine");
    r.Register<PopcornBag>("PopcornBag");
    r.Register<PopcornItem>("PopcornItem");
    r.Register<RefrigeratorObs>("RefrigeratorObs");
    r.Register<RulerObs>("RulerObs");
    r.Register<SteelRulerObs>("SteelRulerObs");
    r.Register<TrunkObs>("TrunkObs");
}

void ObstacleFamily::InitObstacles(level::GameControl& gc,
                                   const std::vector<level::ObjElement>& list) {
    // The namespace prefix is required: inside the class the bare name finds this method, which
    // would then call itself without end.
    obstacles::InitObstacles(gc, list);
}

void ObstacleFamily::InitBigObstacles(level::GameControl& gc,
                                      const std::vector<level::ObjElement>& list) {
    obstacles::InitBigObstacles(gc, list);
}

// Marks left by HitObstacleAt and MatchObstacle turn into damage here.
void ObstacleFamily::DoObstacle(level::GameControl& gc) {
    obstacles::DoObstacle(gc);
}
void ObstacleFamily::HitObstacleAt(level::GameControl& gc, int x, int y, int colour) {
    obstacles::HitObstacleAt(gc, x, y, colour);
}
// The overload for the whole board; the next one takes a single cell and hits its neighbours.
void ObstacleFamily::MatchObstacle(level::GameControl& gc) {
    obstacles::MatchObstacle(gc);
}
void ObstacleFamily::MatchObstacle(level::GameControl& gc, int x, int y, int colour) {
    obstacles::MatchObstacle(gc, x, y, colour);
}
void ObstacleFamily::HitCage(level::GameControl& gc, int x, int y) {
    obstacles::HitCage(gc, x, y);
}
// Callers follow this with RefreshJamGround: DoObstacle once after its whole walk, MissileClear
// after each cover.
void ObstacleFamily::HitRubberCover(level::GameControl& gc, int x, int y) {
    obstacles::HitRubberCover(gc, x, y);
}
void ObstacleFamily::HitRoof(level::GameControl& gc, int x, int y) {
    obstacles::HitRoof(gc, x, y);
}
void ObstacleFamily::RefreshJamGround(level::GameControl& gc) {
    obstacles::RefreshJamGround(gc);
}
// Meant for small obstacles; on a big one it only resets the hit state.
void ObstacleFamily::ClearObstacle(level::GameControl& gc, int x, int y) {
    obstacles::ClearObstacle(gc, x, y);
}
void ObstacleFamily::ClearBigObstacle(level::GameControl& gc, int x, int y) {
    obstacles::ClearBigObstacle(gc, x, y);
}
void ObstacleFamily::CandyVanAction(level::GameControl& gc, int x, int y) {
    obstacles::CandyVanAction(gc, x, y);
}
void ObstacleFamily::JamBgAction(level::GameControl& gc, int x, int y) {
    obstacles::JamBgAction(gc, x, y);
}

// The address becomes an engine::Ref, which the sweep tests after each wait. A plain reference
// could not tell that the controller had gone.
engine::Routine ObstacleFamily::MissileClearUp(level::GameControl& gc, int x, int y) {
    return obstacles::MissileClearUp(&gc, x, y);
}
// The whole column x is swept, so y serves only to find the missile.
engine::Routine ObstacleFamily::MissileClearDown(level::GameControl& gc, int x, int y) {
    return obstacles::MissileClearDown(&gc, x, y);
}
// The whole row y is swept, so x serves only to find the missile.
engine::Routine ObstacleFamily::MissileClearRight(level::GameControl& gc, int x, int y) {
    return obstacles::MissileClearRight(&gc, x, y);
}
// The path runs from x towards higher x: with Row_InMap 9 and x 6 it takes cells 6, 7 and 8.
engine::Routine ObstacleFamily::MissileClearLeft(level::GameControl& gc, int x, int y) {
    return obstacles::MissileClearLeft(&gc, x, y);
}

}  // namespace obstacles
