/*
 * Turns the level's screen requests into live instances. Openers name only a screen type; Open
 * takes the resource path and the component from that type, and callers skip the hand-over of data
 * when it returns null.
 */
#include "screens/LevelScreens.h"

#include <memory>

#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "engine/Engine.h"
#include "screens/BoosterLayer.h"
#include "screens/FuhuoLayer.h"
#include "screens/LoseLayer.h"
#include "screens/OutOfMove.h"
#include "screens/SettingCtrl.h"
#include "screens/WinLayer2.h"

namespace screens {

namespace {

// The screen's component on a new instance under the UI root; null (logged) without one.
template <class T>
T* Open() {
    engine::Node* root = core::GameGlobals::UIRoot.Get();
    if (!root) {
        core::GameLog::Error(std::string("no UI root to open ") + T::kPath + " under");
        return nullptr;
    }
    // T must supply kPath and sit on the instance that path creates; otherwise the caller gets
    // null.
    engine::Node* n = engine::Engine::Current().Resources().Instantiate(T::kPath, root);
    return n ? n->GetComponent<T>() : nullptr;
}

}  // namespace

void LevelScreens::Install() {
    level::ScreenServices::Install(std::make_shared<LevelScreens>());
}

void LevelScreens::OpenOutOfMove() {
    Open<OutOfMove>();
}

void LevelScreens::OpenFuhuoLayer(ReviveActions actions, int reviveCount, int videoReviveCount) {
    FuhuoLayer* screen = Open<FuhuoLayer>();
    if (!screen) return;
    // The callbacks are moved because actions is this call's own copy.
    screen->Init(std::move(actions.continueAction), std::move(actions.videoContinueAction),
                 std::move(actions.giveUpAction));
    screen->SetFuhuoNum(reviveCount, videoReviveCount);
}

void LevelScreens::OpenLoseLayer(const std::vector<bool>& doneList) {
    LoseLayer* screen = Open<LoseLayer>();
    if (!screen) return;
    // The list reaches the screen after it is created, so LoseLayer's Start has to run later than
    // this loop: ShowTargets builds the goal icons from it once.
    for (bool done : doneList)
        screen->AddDoneList(done);
}

void LevelScreens::OpenWinLayer2() {
    Open<WinLayer2>();
}

void LevelScreens::OpenBoosterLayer(int row) {
    BoosterLayer* screen = Open<BoosterLayer>();
    if (!screen) return;
    screen->InitTool(row);
    screen->ShowCoin();
}

void LevelScreens::MountLevelWidgets(engine::Node* canvas) {
    engine::Node* gear =
        engine::Engine::Current().Resources().Instantiate(SettingCtrl::kTemplate, canvas);
    engine::Node* uiRoot = canvas->Find("UIRoot");
    // Taking UIRoot's index puts the gear just before it: with UIRoot at 3, a gear appended behind
    // it gets 3 and UIRoot becomes 4.
    if (gear && uiRoot) gear->SetSiblingIndex(uiRoot->SiblingIndex());
}

}  // namespace screens
