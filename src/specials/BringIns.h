#pragma once
// The pre-level bring-ins: the boosters chosen on the level-start screen (rocket, TNT, light
// ball), the one a rewarded video won there and the win-streak gift, turned into specials on
// free plain pieces when the level opens, in that order, while touch is off. A board with too
// few free plain pieces places none of them; the settle step tries again after a later move.
// The single placements also give a bought continue its bonus specials.
//
// Every placement waits a moment before it turns its piece; that delayed step turns only a
// piece that still stands plain on its cell, and touch comes back once the last one is done.

#include <vector>

#include "level/Element.h"
#include "level/SpecialServices.h"

namespace engine {
class Random;
}
namespace level {
class GameControl;
}

namespace specials {

using BoxList = level::SpecialServices::BoxList;

// What the next run would place: one per chosen booster, one for the video's, and the gift's
// boxes (the streak + 1 for a streak of 1 to 3).
int CountBringIns();

// The specials the win-streak gift's boxes make, in the order they fly; none without a streak.
std::vector<level::ClearType> StreakGifts(int winCount);

// The video booster: a roll of 6, 7 or 8, each as likely, and the special each makes (6 a light
// ball, 7 a row rocket, 8 a TNT).
int RollVideoBooster(engine::Random& random);
level::ClearType VideoBoosterSpecial(int roll);

// The candidates: plain pieces under no curtain window, roof or rubber, bottom row first and
// each row from the left. GetBoxByList takes one of them at random out of the list (null when
// it is empty).
BoxList InitBoxList(level::GameControl& gc);
engine::Ref<level::Element> GetBoxByList(BoxList& list);

// Recounts gc.bringCount; true when there are more candidates than bring-ins.
bool HasRoomForBringIns(level::GameControl& gc);

// One booster on a piece taken from the list: its effect at once, the special 0.35 s later.
void BringInRocket(level::GameControl& gc, BoxList& list);
void BringInTNT(level::GameControl& gc, BoxList& list);
void BringInLightball(level::GameControl& gc, BoxList& list);

// Starts the bring-in routine on the controller, when anything is to be brought in. When it
// ends on a still board, the settle step's last checks run (the end of the level among them).
void BringInBoosters(level::GameControl& gc);

}  // namespace specials
