/*
 * Fills the step list once from the saved book data and the round's table; after that only the
 * countdown keeps running. BookLayer::Start chooses the table first, since BuildStepList does
 * nothing without it, then creates one BookItem per step. Each row gets its goods first and its
 * state afterwards, judged by its index against the saved level. A chest row also keeps its goods,
 * which ShowTip needs for its bubble.
 */
#include "events/BookLayer.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameGlobals.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "events/BookPanel.h"
#include "screens/RewardItem.h"
#include "screens/ShowBoxes.h"

namespace events {

namespace {

engine::Engine& E() {
    return engine::Engine::Current();
}

}  // namespace

void BookItem::Fields(engine::FieldBinder& b) {
    b("m_levelText", m_levelText);
    b("m_rewardItem", m_rewardItem);
    b("m_suoObj", m_suoObj);
    b("m_gouObj", m_gouObj);
    b("m_levelDot", m_levelDot);
    b("m_dotSp", m_dotSp);
    b("m_bgBtn", m_bgBtn);
}

void BookItem::Start() {
    // A row whose button field was not bound falls back to the button on its own node.
    if (!m_bgBtn) m_bgBtn = engine::Ref<engine::Button>(node().GetComponent<engine::Button>());
    if (m_bgBtn)
        m_bgBtn->onClick.AddListener([self = engine::Ref<BookItem>(this)] {
            if (self.Alive()) self->ShowTip();
        });
}

void BookItem::InitData(int stepNumber, const core::RewardStep& reward) {
    if (m_levelText) m_levelText->text = std::to_string(stepNumber);
    if (m_rewardItem) m_rewardItem->InitStep(reward);
}

// Only this path stores `rewards_`. A row set by InitData keeps it empty, so its tap shows the
// unlock text instead of a list.
void BookItem::InitBox(int stepNumber, const std::vector<core::RewardStep>& rewards, int boxKind) {
    if (m_levelText) m_levelText->text = std::to_string(stepNumber);
    rewards_ = rewards;
    ShowStepIcon(m_rewardItem.Get(), {0, rewards, boxKind});
}

void BookItem::SetCompleted() {
    if (m_suoObj) m_suoObj->SetActive(false);
    if (m_gouObj) m_gouObj->SetActive(true);
    if (m_levelDot && !m_dotSp.empty()) m_levelDot->sprite = m_dotSp;
    if (m_rewardItem) m_rewardItem->node().SetActive(false);
    if (m_bgBtn) m_bgBtn->interactable = false;
}

void BookItem::SetUnlock() {
    if (m_suoObj) m_suoObj->SetActive(false);
}

void BookItem::ShowTip() {
    // An open bubble is destroyed and the reference cleared, so the tap after this one opens a new
    // one.
    if (tip_) {
        tip_->Destroy();
        tip_ = {};
        return;
    }
    // A chest with a single reward counts as no list and gets the text bubble too.
    const bool list = rewards_.size() > 1;
    engine::Node* bubble =
        E().Resources().Instantiate(list ? screens::ShowBoxes::kPath : "UI/glorypass/showTextObj", &node());
    if (!bubble) return;
    auto* tip = bubble->GetComponent<screens::ShowTextObj>();
    if (auto* boxes = list ? bubble->GetComponent<screens::ShowBoxes>() : nullptr)
        boxes->SetReward(rewards_);
    else if (tip)
        tip->ShowText("Collect more Books to unlock this stage!");
    // Rows below world y -1 get the bubble 110 above them, the others 110 below, which keeps it
    // away from the nearer screen edge.
    const bool low = node().WorldPosition().y < -1;
    bubble->localPosition = {57, low ? 110.f : -110.f, 0};
    if (tip) {
        if (low)
            tip->MiddleDown();
        else
            tip->MiddleUp();
    }
    tip_ = bubble;
}

void BookLayer::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_content", m_content);
    b("m_scroll", m_scroll);
    b("m_guangObj", m_guangObj);
    b("m_timeText", m_timeText);
    b("m_loadText", m_loadText);
    b("m_titleText1", m_titleText1);
    b("m_titleText2", m_titleText2);
    b("m_loadBar", m_loadBar);
    b("m_infoBtn", m_infoBtn);
}

void BookLayer::Start() {
    const core::BookData& book = core::SaveManager::Instance().GetBookData();
    // A copy, so a new round written to the save while this screen is open does not extend the
    // countdown.
    endDate_ = book.endDate;
    const bool drone = book.taskType == core::BookTaskType::drone;
    if (m_titleText1) m_titleText1->node().SetActive(!drone);
    if (m_titleText2) m_titleText2->node().SetActive(drone);
    table_ = core::events::RoundTable(book.taskType);
    const int steps = table_ ? static_cast<int>(table_->list.size()) : 0;
    if (steps > 0) {
        // A finished round has level equal to the number of steps, so the index is held at the
        // last entry: with 10 steps and level 10 it reads entry 9, and `complete` is true.
        const core::BookStep& step = table_->list[static_cast<size_t>(std::min(book.level, steps - 1))];
        const bool complete = book.level >= steps;
        if (m_loadText)
            m_loadText->text = complete ? "Completed!"
                                        : std::to_string(book.score) + "/" + std::to_string(step.needs);
        if (m_loadBar)
            m_loadBar->fillAmount =
                complete ? 1 : static_cast<float>(book.score) / static_cast<float>(std::max(1, step.needs));
    }
    if (auto* info = m_infoBtn ? m_infoBtn->GetComponent<engine::Button>() : nullptr)
        info->onClick.AddListener([self = engine::Ref<BookLayer>(this)] {
            if (!self.Alive()) return;
            core::AudioManager::Instance().PlaySoundAndVibrate("button");
            core::BaseUI::OpenOver(BookPanel::kBeginPath, &self->node());
        });
    BuildStepList();
    UpdateCountdown();
    tick_ = E().scheduler.Every(this, 1, [this] { UpdateCountdown(); });
}

// Rows are spread evenly around the content's origin: 5 steps give y -208, -104, 0, 104 and 208.
// `table_` must be set before the call.
void BookLayer::BuildStepList() {
    engine::Node* content = m_content.Get();
    if (!content || !table_) return;
    const int level = core::SaveManager::Instance().GetBookData().level;
    const int steps = static_cast<int>(table_->list.size());
    // The content only grows: 12 steps need 1248, but a content that is already taller keeps its
    // height.
    content->size.y = std::max(content->size.y, static_cast<float>(steps) * kRowHeight);
    for (int i = 0; i < steps; ++i) {
        const core::BookStep& step = table_->list[static_cast<size_t>(i)];
        engine::Node* row = E().Resources().Instantiate(kRowPath, content);
        auto* item = row ? row->GetComponent<BookItem>() : nullptr;
        if (!item) return;
        // The first step at the bottom, the grand prize at the top.
        row->localPosition = {0, (static_cast<float>(i) - static_cast<float>(steps - 1) / 2) * kRowHeight, 0};
        if (step.boxKind > 0)
            item->InitBox(i + 1, step.list, step.boxKind);
        else if (!step.list.empty())
            item->InitData(i + 1, step.list.front());
        // Rows past the current level are left as the prefab has them. When the round is complete
        // no index equals `level`, so the glow is not moved to a row.
        if (i < level) {
            item->SetCompleted();
        } else if (i == level) {
            item->SetUnlock();
            if (m_guangObj) {
                m_guangObj->SetParent(row, 0);
                m_guangObj->localPosition = {0, 0, 0};
                m_guangObj->SetActive(true);
            }
        }
    }
    if (m_scroll) {
        const engine::Node* frame = m_scroll->viewport ? m_scroll->viewport.Get() : &m_scroll->node();
        m_scroll->ScrollTo({0, CentredScroll(std::min(level, steps - 1), steps, frame->RectSize().y)});
    }
}

// The result is the frame's bottom edge as a share of the scrollable range. Row 4 of 10 in a view
// of 520: range 1040 - 520 = 520, bottom 4.5 x 104 - 260 = 208, result 0.4. Row 0 gives -208 and
// row 9 gives 728, which the clamp turns into 0 and 1.
float BookLayer::CentredScroll(int row, int rows, float view) {
    const float range = static_cast<float>(rows) * kRowHeight - view;
    // This also keeps the division below from meeting a zero range.
    if (range <= 0) return 1;
    const float bottom = (static_cast<float>(row) + 0.5f) * kRowHeight - view / 2;
    return std::clamp(bottom / range, 0.f, 1.f);
}

void BookLayer::UpdateCountdown() {
    const int64_t left = endDate_.WholeSeconds() - core::Date::Now().WholeSeconds();
    if (m_timeText) m_timeText->text = core::events::CountdownText(left);
    if (left > 0) return;
    tick_.Cancel();
    node().SetActive(false);
}

}  // namespace events
