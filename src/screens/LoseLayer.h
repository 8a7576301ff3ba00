#pragma once
// The level-failed screen "UI/layer/LoseLayer", opened when the player gives a level up. It
// shows the level's goals with a tick on each one that was met, counts the failure in the save
// (a bought continue gives more moves after four in a row), and leads back to the map.
//
// The level calls AddDoneList once per goal, in goal order, right after creating it.

#include <string>
#include <vector>

#include "core/BaseUI.h"
#include "engine/ui/Button.h"

namespace screens {

class LoseLayer : public core::BaseUI {
public:
    static constexpr const char* kPath = "UI/layer/LoseLayer";
    static constexpr float kGoalSpacing = 110;

    // The goal icons are built under m_targets; m_gouSp[0] is the tick.
    engine::NodeRef m_targets;
    engine::Ref<engine::Button> m_backBtn;
    std::vector<std::string> m_gouSp;

    std::vector<bool> doneList;

    void AddDoneList(bool done);
    void ShowTargets();
    void OnBackClick();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;
    void Start() override;

private:
    bool leaving_ = false;
};

}  // namespace screens
