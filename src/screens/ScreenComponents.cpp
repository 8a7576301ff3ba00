#include "screens/ScreenComponents.h"

#include "engine/ComponentRegistry.h"
#include "screens/FuhuoLayer.h"
#include "screens/LoseLayer.h"
#include "screens/OutOfMove.h"
#include "screens/PurchaseComplete.h"
#include "screens/QuitLayer.h"
#include "screens/WinLayer2.h"

namespace screens {

void RegisterScreenComponents(engine::ComponentRegistry& r) {
    r.Register<OutOfMove>("OutOfMove");
    r.Register<FuhuoLayer>("FuhuoLayer");
    r.Register<LoseLayer>("LoseLayer");
    r.Register<WinLayer2>("WinLayer2");
    r.Register<QuitLayer>("QuitLayer");
    r.Register<PurchaseComplete>("PurchaseComplete");
}

}  // namespace screens
