#include "obstacles/ObstacleFamily.h"

#include <memory>

#include "engine/ComponentRegistry.h"
#include "level/GameControl.h"
#include "obstacles/AlienObs.h"
#include "obstacles/BasketBallObs.h"
#include "obstacles/BookCabinetObs.h"
#include "obstacles/BubbleGunObs.h"
#include "obstacles/CactusObs.h"
#include "obstacles/CarrotPot.h"
#include "obstacles/ChickHouseObs.h"
#include "obstacles/CoffeeMachine.h"
#include "obstacles/CookieBox.h"
#include "obstacles/FireworkObs.h"
#include "obstacles/FlowerBed.h"
#include "obstacles/FlowerFruitObs.h"
#include "obstacles/GrassObs.h"
#include "obstacles/LampObs.h"
#include "obstacles/LittleObstacle.h"
#include "obstacles/MacaroonObs.h"
#include "obstacles/MagicBox.h"
#include "obstacles/ObstaclePlacement.h"
#include "obstacles/PopcornMachine.h"
#include "obstacles/RefrigeratorObs.h"
#include "obstacles/RulerObs.h"
#include "obstacles/SteelRulerObs.h"
#include "obstacles/TrunkObs.h"

namespace obstacles {

void ObstacleFamily::Install() {
    level::GameControl::SetObstacleServices(std::make_shared<ObstacleFamily>());
}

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
    r.Register<RefrigeratorObs>("RefrigeratorObs");
    r.Register<RulerObs>("RulerObs");
    r.Register<SteelRulerObs>("SteelRulerObs");
    r.Register<TrunkObs>("TrunkObs");
}

void ObstacleFamily::InitObstacles(level::GameControl& gc,
                                   const std::vector<level::ObjElement>& list) {
    obstacles::InitObstacles(gc, list);
}

void ObstacleFamily::InitBigObstacles(level::GameControl& gc,
                                      const std::vector<level::ObjElement>& list) {
    obstacles::InitBigObstacles(gc, list);
}

}  // namespace obstacles
