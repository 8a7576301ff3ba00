#pragma once
// What the level controller asks of the obstacle family: placing the file's obstacles, and the
// hit, clear and once-per-move steps that belong to obstacles and the creatures. GameControl's
// methods of the same names forward here; the harvest's marking and the floor goals' recount
// are the board's own. This base does nothing, so a level plays without obstacles; the
// obstacle library installs its own with GameControl::SetObstacleServices.

#include <vector>

#include "engine/Scheduler.h"
#include "level/MapData.h"

namespace level {

class GameControl;

class ObstacleServices {
public:
    virtual ~ObstacleServices() = default;

    // Board build: the small obstacles with the cupboard and ice tiles, then the big ones.
    virtual void InitObstacles(GameControl&, const std::vector<ObjElement>&) {}
    virtual void InitBigObstacles(GameControl&, const std::vector<ObjElement>&) {}

    // Clear pass: resolve the hits of the pass on covers and obstacles.
    virtual void DoObstacle(GameControl&) {}
    // A hit on a cell; colour 0 from an effect, 1 to 5 from an adjacent match of that colour.
    virtual void HitObstacleAt(GameControl&, int /*x*/, int /*y*/, int /*colour*/) {}
    // Matched plain pieces hit their neighbours.
    virtual void MatchObstacle(GameControl&) {}
    virtual void MatchObstacle(GameControl&, int /*x*/, int /*y*/, int /*colour*/) {}
    virtual void HitCage(GameControl&, int /*x*/, int /*y*/) {}
    virtual void HitRubberCover(GameControl&, int /*x*/, int /*y*/) {}
    virtual void HitRoof(GameControl&, int /*x*/, int /*y*/) {}
    virtual void RefreshJamGround(GameControl&) {}
    virtual void ClearObstacle(GameControl&, int /*x*/, int /*y*/) {}
    virtual void ClearBigObstacle(GameControl&, int /*x*/, int /*y*/) {}


    // Routines the controller starts for a launched missile at (x, y).
    virtual engine::Routine MissileClearUp(GameControl&, int x, int y);
    virtual engine::Routine MissileClearDown(GameControl&, int x, int y);
    virtual engine::Routine MissileClearRight(GameControl&, int x, int y);
    virtual engine::Routine MissileClearLeft(GameControl&, int x, int y);

    // Cell effects.
    virtual void CandyVanAction(GameControl&, int /*x*/, int /*y*/) {}
    virtual void JamBgAction(GameControl&, int /*x*/, int /*y*/) {}
};

}  // namespace level
