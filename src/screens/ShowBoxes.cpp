/*
 * Turns a list of reward steps into rows of icon cells inside a bubble's frame. The two entry
 * points differ in how many cells they put in a row and in where the frame's width comes from, and
 * both end in Fill. Fill sizes the frame first, since the arrows and the cell positions follow
 * from that size and the row count. It adds cells and removes none, so a bubble is meant to be
 * filled once.
 */
#include "screens/ShowBoxes.h"

#include <algorithm>

#include "core/GameLog.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/RewardItem.h"

namespace screens {

namespace {

constexpr float kFrameMargin = 8;  // above and below the rows together
constexpr float kArrowGap = 9;     // from the frame's edge to an arrow's centre

}  // namespace

void ShowBoxes::Fields(engine::FieldBinder& b) {
    ShowTextObj::Fields(b);
    b("m_item", m_item);
    b("m_kuang", m_kuang);
    b("m_itemPath", m_itemPath);
}

// A negative num is a time in minutes: -15 is passed on as 15. Zero is not special and gives "x0".
std::string ShowBoxes::CountText(int num) {
    if (num == 1) return {};
    if (num < 0) return RewardItem::FormatMinutes(-num);
    return "x" + std::to_string(num);
}

// The count node is switched off when its text is empty, so a single good shows its icon alone.
void ShowBoxes::FillCell(engine::Node* cell, const core::RewardStep& step, bool last) {
    if (!cell) return;
    if (auto* icon = cell->GetComponent<engine::Image>())
        icon->sprite = RewardItem::LookOf(step).icon;
    if (engine::Node* count = cell->Child(0)) {
        const std::string text = CountText(step.num);
        count->SetActive(!text.empty());
        if (auto* label = count->GetComponent<engine::Text>()) label->text = text;
    }
    if (engine::Node* separator = cell->Child(1)) separator->SetActive(!last);
}

void ShowBoxes::SetReward(const std::vector<core::RewardStep>& rewards) {
    if (rewards.size() > kOneRowMost) {
        SetReward2(rewards);
        return;
    }
    // Three goods give 3 * 102 + 38 = 344 of width.
    Fill(rewards, kOneRowMost, static_cast<float>(rewards.size()) * kCellWidth + kPadding);
}

void ShowBoxes::SetReward2(const std::vector<core::RewardStep>& rewards) {
    // Seven goods are the first to go four to a row: 4 * 102 = 408 fits in 445. Up to six keep the
    // frame's own width.
    const bool wide = rewards.size() > 6;
    const float width = wide ? kWideWidth : (m_kuang ? m_kuang->size.x : kWideWidth);
    Fill(rewards, wide ? 4 : 3, width);
}

void ShowBoxes::Fill(const std::vector<core::RewardStep>& rewards, size_t perRow, float width) {
    engine::Node* frame = m_kuang.Get();
    if (!frame) {
        core::GameLog::Error("ShowBoxes on " + node().Path() + ": no frame for the rewards");
        return;
    }
    // Division rounded up: 7 goods at 4 a row give (7 + 3) / 4 = 2 rows. An empty list still gets
    // the height of one row.
    const size_t rows = std::max<size_t>(1, (rewards.size() + perRow - 1) / perRow);
    frame->size = {width, static_cast<float>(rows) * kRowHeight + kFrameMargin};
    // Two rows make a frame of 2 * 96 + 8 = 200, so the arrows go to y 109 and -109.
    for (engine::NodeRef* arrow : {&jiantou1, &jiantou2})
        if (*arrow)
            (*arrow)->localPosition.y =
                (arrow == &jiantou1 ? 1.f : -1.f) * (frame->size.y / 2 + kArrowGap);

    auto& resources = engine::Engine::Current().Resources();
    for (size_t i = 0; i < rewards.size(); ++i) {
        engine::Node* cell = resources.Instantiate(m_itemPath, frame);
        if (!cell) return;
        const size_t row = i / perRow, column = i % perRow;
        // The last row may be short: of 7 goods at 4 a row it holds 3, whose slots centre on x
        // -102, 0 and 102.
        const size_t inRow = std::min(perRow, rewards.size() - row * perRow);
        // Each row is centred; the template places the icon and its count inside the slot.
        const float rowLeft = -static_cast<float>(inRow) * kCellWidth / 2;
        const float x = rowLeft + (static_cast<float>(column) + 0.5f) * kCellWidth;
        const float y =
            (static_cast<float>(rows) - 1) * kRowHeight / 2 - static_cast<float>(row) * kRowHeight;
        cell->localPosition = {x + cell->localPosition.x, y + cell->localPosition.y, 0};
        const bool rowEnd = column + 1 == perRow || i + 1 == rewards.size();
        FillCell(cell, rewards[i], rowEnd);
    }
    if (m_item) m_item->SetActive(false);
}

}  // namespace screens
