#include "screens/ScreenComponents.h"

#include "engine/ComponentRegistry.h"
#include "screens/BoosterLayer.h"
#include "screens/BottomCtrl.h"
#include "screens/FuhuoLayer.h"
#include "screens/LeftPanel.h"
#include "screens/LoseLayer.h"
#include "screens/MainControl.h"
#include "screens/OpenScreenButton.h"
#include "screens/OutOfMove.h"
#include "screens/PageView.h"
#include "screens/RightPanel.h"
#include "screens/WinLayer2.h"

namespace screens {

void RegisterScreenComponents(engine::ComponentRegistry& r) {
    r.Register<OutOfMove>("OutOfMove");
    r.Register<FuhuoLayer>("FuhuoLayer");
    r.Register<LoseLayer>("LoseLayer");
    r.Register<WinLayer2>("WinLayer2");
    r.Register<BoosterLayer>("BoosterLayer");
    r.Register<MainControl>("MainControl");
    r.Register<PageView>("PageView");
    r.Register<BottomCtrl>("BottomCtrl");
    r.Register<LeftPanel>("LeftPanel");
    r.Register<RightPanel>("RightPanel");
    r.Register<OpenScreenButton>("OpenScreenButton");
}

}  // namespace screens
