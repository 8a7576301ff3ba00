#pragma once
// The quit screen "UI/layer/QuitLayer", opened by the level's settings. Quitting gives the
// level up: the win streak and the level's collection points are lost (a warning says so
// first when there is something to lose), the level-failed screen opens and the level result
// "level_quit" is sent. Its close button goes back to the level.

#include "core/BaseUI.h"
#include "engine/ui/Button.h"

namespace screens {

class QuitLayer : public core::BaseUI {
public:
    static constexpr const char* kPath = "UI/layer/QuitLayer";

    engine::Ref<engine::Button> m_quitBtn, m_closeBtn;
    // The question, and the warning shown on the first quit when something would be lost.
    engine::NodeRef m_pane11, m_panel2;

    void OnQuitClick();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;

private:
    bool quitting_ = false;
};

// Nothing is lost by giving a level up: no win streak and no collection points of this level.
bool NothingToLose();

}  // namespace screens
