#pragma once
// The collection event's step list ("UI/book/BookTreasure2"): the round's steps from the
// first (at the bottom) to the grand prize (at the top), each row with its number, its goods
// or chest, a tick once filled and a lock while ahead; the current row glows. A ladder taller
// than its frame scrolls and opens with the current row in the middle. A tap on a row shows
// its goods in a bubble (a chest's whole list) or what unlocks it.

#include <string>
#include <vector>

#include "core/BaseUI.h"
#include "core/EventRules.h"
#include "engine/Component.h"
#include "engine/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace screens {
class RewardItem;
}

namespace events {

class BookItem : public engine::Component {
public:
    engine::Ref<engine::Text> m_levelText;
    engine::Ref<screens::RewardItem> m_rewardItem;
    engine::NodeRef m_suoObj, m_gouObj;
    engine::Ref<engine::Image> m_levelDot;
    std::string m_dotSp;
    engine::Ref<engine::Button> m_bgBtn;

    void InitData(int stepNumber, const core::RewardStep& reward);
    void InitBox(int stepNumber, const std::vector<core::RewardStep>& rewards, int boxKind);
    void SetCompleted();
    void SetUnlock();
    void ShowTip();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;

private:
    std::vector<core::RewardStep> rewards_;
    engine::NodeRef tip_;
};

class BookLayer : public core::BaseUI {
public:
    static constexpr const char* kRowPath = "UI/book/BookItem";
    static constexpr float kRowHeight = 104;

    engine::NodeRef m_content;
    engine::Ref<engine::ScrollView> m_scroll;  // scrolls m_content; may be absent
    engine::NodeRef m_guangObj;
    engine::Ref<engine::Text> m_timeText, m_loadText, m_titleText1, m_titleText2;
    engine::Ref<engine::Image> m_loadBar;
    engine::NodeRef m_infoBtn;

    void BuildStepList();
    // The vertical scroll position (0 the bottom, 1 the top) that centres row `row` of `rows`
    // in a frame `view` high; 1 when the whole ladder fits.
    static float CentredScroll(int row, int rows, float view);
    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;

private:
    void UpdateCountdown();
    const core::BookConfigs* table_ = nullptr;
    core::Date endDate_;
    engine::TaskHandle tick_;
};

}  // namespace events
