#include "specials/SpecialPieces.h"

#include <memory>

#include "level/GameControl.h"
#include "specials/ClearPass.h"

namespace specials {

void SpecialPieces::Install() {
    level::GameControl::SetSpecialServices(std::make_shared<SpecialPieces>());
}

void SpecialPieces::DoClear(level::GameControl& gc, bool flagDown) {
    specials::DoClear(gc, flagDown);
}

}  // namespace specials
