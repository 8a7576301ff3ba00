#pragma once
// The level-failed screen "UI/layer/LoseLayer", opened when the player gives a level up or
// quits it. It shows the level's goals with a tick on each one that was met, counts the
// failure in the save (a bought continue gives more moves after four in a row) and in the run
// (an interstitial by the remote rule), and offers to retry, spending a life (from the
// free-coin level on also after a video), or to go back to the map. Without a life the
// more-lives screen opens over it.
//
// The level calls AddDoneList once per goal, in goal order, right after creating it.

#include <string>
#include <vector>

#include "core/BaseUI.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/VideoButton.h"

namespace screens {

class LoseLayer : public core::BaseUI {
public:
    static constexpr const char* kPath = "UI/layer/LoseLayer";
    static constexpr const char* kMoreLivesPath = "UI/layer/MoreLives";
    static constexpr float kGoalSpacing = 110;
    static constexpr int kCoinGoal = 17;

    // Retry with a life, and from the free-coin level on the same beside a retry after a video.
    engine::Ref<engine::Button> closeBtn, playBtn, playBtn2;
    engine::Ref<platform::VideoButton> videoBtn;
    engine::Ref<engine::Text> lvTxt;
    // The goal icons are built under m_targets; m_gouSp[0] is the tick.
    engine::NodeRef m_targets;
    std::vector<std::string> m_gouSp;
    std::string coinBgSpr;  // the panel of a coin level

    std::vector<bool> doneList;

    void AddDoneList(bool done);
    void ShowTargets();
    void OnBackClick();
    // Retry: a life is spent and the level loads again; without a life, the more-lives screen.
    void OnPlayEvent();
    // The same checks, then the video; the life is spent once it was watched.
    void OnVideoEvent();
    void VideoSuccess();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;
    void Start() override;

private:
    // False, with the more-lives screen open over this one, when no life is left.
    bool HasLifeOrOffersMore();
    void Retry();
    bool leaving_ = false;
};

}  // namespace screens
