/*
 * Forwards each call the level makes through its services interface to the free function of the
 * same name in this library. Install hands one shared object to GameControl, and calls on the
 * services then go through it. The class adds no fields: the board to work on arrives as gc with
 * each call, so one object can serve one level after another.
 */
#include "specials/SpecialPieces.h"

#include <memory>

#include "level/GameControl.h"
#include "specials/BringIns.h"
#include "specials/ClearPass.h"
#include "specials/Combinations.h"
#include "specials/ExitCells.h"
#include "specials/FlyTargets.h"
#include "specials/GoalCollection.h"
#include "specials/Grass.h"
#include "specials/SpecialCreation.h"
#include "specials/ToolEffects.h"

namespace specials {

void SpecialPieces::Install() {
    level::GameControl::SetSpecialServices(std::make_shared<SpecialPieces>());
}

void SpecialPieces::DoClear(level::GameControl& gc, bool flagDown) {
    // The specials:: prefix is needed here and in the other forwarders: inside the class the bare
    // name finds the member first, so DoClear(gc, flagDown) would call itself without end.
    specials::DoClear(gc, flagDown);
}

bool SpecialPieces::MatchSuper(level::GameControl& gc, level::Element* a, level::Element* b) {
    return specials::MatchSuper(gc, a, b);
}

bool SpecialPieces::DoDuck(level::GameControl& gc) {
    return specials::DoDuck(gc);
}

void SpecialPieces::InitFlyTarget(level::GameControl& gc) {
    specials::InitFlyTarget(gc);
}

void SpecialPieces::MakeCombine(level::GameControl& gc, int x, int y, level::ClearType type) {
    specials::MakeCombine(gc, x, y, type);
}

void SpecialPieces::ShowBookPieces(level::GameControl& gc, int x, int y, int count) {
    specials::ShowBookPieces(gc, x, y, count);
}

void SpecialPieces::SetGrassBg(level::GameControl& gc, int x, int y) {
    specials::SetGrassBg(gc, x, y);
}

void SpecialPieces::DoGrass(level::GameControl& gc) {
    specials::DoGrass(gc);
}

void SpecialPieces::GrassX(level::GameControl& gc, int x, int y) {
    specials::GrassX(gc, x, y);
}

void SpecialPieces::GrassY(level::GameControl& gc, int x, int y) {
    specials::GrassY(gc, x, y);
}

void SpecialPieces::HitFloor(level::GameControl& gc, int x, int y) {
    specials::HitFloor(gc, x, y);
}

bool SpecialPieces::HasRoomForBringIns(level::GameControl& gc) {
    return specials::HasRoomForBringIns(gc);
}

void SpecialPieces::BringInBoosters(level::GameControl& gc) {
    specials::BringInBoosters(gc);
}

SpecialPieces::BoxList SpecialPieces::InitBoxList(level::GameControl& gc) {
    return specials::InitBoxList(gc);
}

void SpecialPieces::BringInRocket(level::GameControl& gc, BoxList& list) {
    // The list goes on by reference, so a change made to it shows in the caller's copy and in a
    // later bring-in given the same list.
    specials::BringInRocket(gc, list);
}

void SpecialPieces::BringInTNT(level::GameControl& gc, BoxList& list) {
    specials::BringInTNT(gc, list);
}

void SpecialPieces::BringInLightball(level::GameControl& gc, BoxList& list) {
    specials::BringInLightball(gc, list);
}

void SpecialPieces::ApplyTool(level::GameControl& gc, int tool, int x, int y, bool hasGrass) {
    // Returns before the board changes, because the tool's step runs on a timer.
    specials::ApplyTool(gc, tool, x, y, hasGrass);
}

}  // namespace specials
