#include "specials/SpecialPieces.h"

#include <memory>

#include "level/GameControl.h"
#include "specials/ClearPass.h"
#include "specials/ClearPassSteps.h"

namespace specials {

void SpecialPieces::Install() {
    level::GameControl::SetSpecialServices(std::make_shared<SpecialPieces>());
}

void SpecialPieces::DoClear(level::GameControl& gc, bool flagDown) {
    specials::DoClear(gc, flagDown);
}

void SpecialPieces::MakeCombine(level::GameControl& gc, int x, int y, level::ClearType type) {
    specials::MakeCombine(gc, x, y, type);
}

void SpecialPieces::ShowBookPieces(level::GameControl& gc, int x, int y, int count) {
    specials::ShowBookPieces(gc, x, y, count);
}

}  // namespace specials
