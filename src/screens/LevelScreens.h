#pragma once
// The screens library as the level sees it: the level's ScreenServices filled in with this
// library's widgets and screens, each created under
// GameGlobals::UIRoot. Install() puts it in place; the app calls it once at start-up.

#include "level/ScreenServices.h"

namespace screens {

class LevelScreens : public level::ScreenServices {
public:
    static void Install();

    void OpenOutOfMove() override;
    void OpenFuhuoLayer(ReviveActions actions, int reviveCount, int videoReviveCount) override;
    void OpenLoseLayer(const std::vector<bool>& doneList) override;
    void OpenWinLayer2() override;
    void OpenBoosterLayer(int row) override;
    // The settings gear, under the pop-up roots so that screens open above it.
    void MountLevelWidgets(engine::Node* canvas) override;
};

}  // namespace screens
