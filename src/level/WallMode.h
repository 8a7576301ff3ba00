#pragma once
// Wall mode: a level played as stages on fresh copies of its board. A goal of type 53 marks
// the level and its count (at least 1) is the number of stages; the marker itself is never
// collected and stays out of the win test. Meeting every other goal of a stage that is not the
// last slides the board up and off the screen, builds the level's file anew in its place with
// the moves, the generator lists and the tools carried over, and play goes on; meeting them on
// the last stage wins the level. While stages remain a counter panel over the board shows the
// stage's goal units left, and a top bar covers the goal bar.
//
// m_isWallMode is true while stages remain after the current one; m_wallTarget is the number
// of stages (0 for a level that is no wall level); m_wallStage the current one, 1 first.

#include <vector>

#include "engine/Object.h"
#include "engine/Scheduler.h"
#include "level/MapData.h"

namespace level {

class GameControl;

inline constexpr int kWallMarkerGoal = 53;

// The number of stages the goals ask for: the marker's count, at least 1; 0 without a marker.
int WallStageCount(const std::vector<Target>& targets);

// The board build's set-up of a wall level, before the board size is read: the counter panel,
// the top bar, the flags for stage 1 of `stages`, and the routine that brings the bottom
// background and the tool bar to the front 2 s later.
void StartWallMode(GameControl& gc, int stages);
engine::Routine WallFrontRoutine(engine::Ref<GameControl> gc);
// Puts the counter panel 42 units below the centre of the third row from the bottom.
void PlaceWallRoot(GameControl& gc);

// Goal i of the stage being built: the marker's box is hidden and it counts nothing; while
// stages remain every box is hidden and its units go to the counter panel instead.
void InitWallGoal(GameControl& gc, size_t i, const Target& t);

// A stage that is not the last is done: the change to the next one starts. Touch stays off
// from now until the new board stands.
void ShowNextMap(GameControl& gc);
engine::Routine ShowNextMapRoutine(engine::Ref<GameControl> gc);
// A stage change is running.
bool ChangingStage(const GameControl& gc);

}  // namespace level
