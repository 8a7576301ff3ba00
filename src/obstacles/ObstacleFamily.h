#pragma once
// The obstacle family's part of the level controller: it places the level file's obstacles
// when the board is built, marks what the hits of matches and effects reach, and turns the
// marks into damage at the start of each clear pass.

#include "level/ObstacleServices.h"

namespace engine {
class ComponentRegistry;
}

namespace obstacles {

class ObstacleFamily : public level::ObstacleServices {
public:
    // Makes this the family every level controller created from now on uses.
    static void Install();
    // The obstacle views by the names their templates give them.
    static void RegisterComponents(engine::ComponentRegistry& registry);

    void InitObstacles(level::GameControl& gc, const std::vector<level::ObjElement>& list) override;
    void InitBigObstacles(level::GameControl& gc,
                          const std::vector<level::ObjElement>& list) override;

    void DoObstacle(level::GameControl& gc) override;
    void HitObstacleAt(level::GameControl& gc, int x, int y, int colour) override;
    void MatchObstacle(level::GameControl& gc) override;
    void MatchObstacle(level::GameControl& gc, int x, int y, int colour) override;
    void HitCage(level::GameControl& gc, int x, int y) override;
    void HitRubberCover(level::GameControl& gc, int x, int y) override;
    void HitRoof(level::GameControl& gc, int x, int y) override;
    void RefreshJamGround(level::GameControl& gc) override;
    void ClearObstacle(level::GameControl& gc, int x, int y) override;
    void ClearBigObstacle(level::GameControl& gc, int x, int y) override;
    void CandyVanAction(level::GameControl& gc, int x, int y) override;
    void JamBgAction(level::GameControl& gc, int x, int y) override;

    // A fired missile's sweep.
    engine::Routine MissileClearUp(level::GameControl& gc, int x, int y) override;
    engine::Routine MissileClearDown(level::GameControl& gc, int x, int y) override;
    engine::Routine MissileClearRight(level::GameControl& gc, int x, int y) override;
    engine::Routine MissileClearLeft(level::GameControl& gc, int x, int y) override;
};

}  // namespace obstacles
