#pragma once
// What the level asks of the screens library: its widgets on the level scene, and at the end
// of a level the out-of-moves banner, the continue screen with the three actions it runs when
// the player has decided, the lose screen with one done flag per goal, and the win screen;
// during play the booster screen of an in-level tool with none left. This base opens nothing,
// so the level runs (and is tested) on its own; the screens library installs its own with
// ScreenServices::Install.

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Node;
}

namespace level {

class ScreenServices {
public:
    virtual ~ScreenServices() = default;

    // The installed services; null puts back this do-nothing base.
    static void Install(std::shared_ptr<ScreenServices> services);
    static ScreenServices& Current();

    struct ReviveActions {
        std::function<void()> continueAction;       // a continue bought with coins
        std::function<void()> videoContinueAction;  // the rewarded-video continue
        std::function<void()> giveUpAction;
    };

    // "UI/layer/OutOfMove".
    virtual void OpenOutOfMove() {}
    // "UI/layer/FuhuoLayer" with FuhuoLayer::Init (actions) and FuhuoLayer::SetFuhuoNum
    // (continues bought, video continues used).
    virtual void OpenFuhuoLayer(ReviveActions, int /*reviveCount*/, int /*videoReviveCount*/) {}
    // "UI/layer/LoseLayer" with LoseLayer::AddDoneList for each goal in order.
    virtual void OpenLoseLayer(const std::vector<bool>& /*doneList*/) {}
    // "UI/layer/WinLayer2".
    virtual void OpenWinLayer2() {}
    // "UI/layer/BoosterLayer" with BoosterLayer::InitTool (row) and BoosterLayer::ShowCoin: an
    // in-level tool with none left. A purchase there raises "BuyToolAction" with the row.
    virtual void OpenBoosterLayer(int /*row*/) {}
    // The level scene's canvas was built: the screens' own widgets on it (the settings gear).
    virtual void MountLevelWidgets(engine::Node* /*canvas*/) {}
};

}  // namespace level
