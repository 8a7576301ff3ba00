#pragma once
// The level-failed screen "UI/layer/LoseLayer", opened when the player gives a level up or
// quits it. It is the level start screen for a retry: the same pre-level booster slots and play
// buttons with their checks (a life spent, from the free-coin level on also after a video; the
// more-lives screen over it without a life). Besides, it shows the level's goals with a tick on
// each one that was met, counts the failure in the save (a bought continue gives more moves
// after four in a row) and in the run (an interstitial by the remote rule), and its close goes
// back to the map.
//
// The level calls AddDoneList once per goal, in goal order, right after creating it.

#include <string>
#include <vector>

#include "screens/StartLayer.h"

namespace screens {

class LoseLayer : public StartLayer {
public:
    static constexpr const char* kPath = "UI/layer/LoseLayer";
    static constexpr float kGoalSpacing = 110;

    // The goal icons are built under m_targets; m_gouSp[0] is the tick.
    engine::NodeRef m_targets;
    std::vector<std::string> m_gouSp;

    std::vector<bool> doneList;

    void AddDoneList(bool done);
    void ShowTargets();
    void OnBackClick();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
};

}  // namespace screens
