#pragma once
// The obstacle family's part of the level controller: it places the level file's obstacles
// when the board is built. Their hits and clearing are not built yet, so those steps keep the
// level's do-nothing defaults.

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
};

}  // namespace obstacles
