#include "screens/DailyLayer.h"

#include "core/AudioManager.h"
#include "core/ConfigTables.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/SaveManager.h"
#include "core/UIInterface.h"
#include "core/UIPopManager.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AnalyticsFacade.h"
#include "screens/PurchaseComplete.h"
#include "screens/ShowBoxes.h"

namespace screens {

namespace {

constexpr float kBubbleX = 80;     // the first days' bubbles sit this far right of their tile
constexpr float kBubbleY = 79.5f;  // above or below the tile's centre

engine::Engine& E() {
    return engine::Engine::Current();
}

void SetOn(engine::Button* button, bool on) {
    if (!button) return;
    button->interactable = on;
    if (auto* image = button->node().GetComponent<engine::Image>()) image->grey = !on;
}

}  // namespace

void DailyLayer::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("obj_black_bg", obj_black_bg);
    b("sp_open", sp_open);
    b("m_scrollRect", m_scrollRect);
    b("btn_rewargift", btn_rewargift);
    b("btn_close", btn_close);
    b("btn_cliam", btn_cliam);
    b("m_videoButton", m_videoButton);
    b("m_cellPath", m_cellPath);
}

void DailyLayer::Start() {
    engine::Ref<DailyLayer> self(this);
    if (btn_close)
        btn_close->onClick.AddListener([self] {
            if (self.Alive()) self->OnCloseEvent();
        });
    if (btn_cliam)
        btn_cliam->onClick.AddListener([self] {
            if (self.Alive()) self->OnCliamClick();
        });
    if (m_videoButton)
        m_videoButton->completeAction.AddListener([self] {
            if (self.Alive()) self->VideoSuccess();
        });
    for (int d = 0; d < kDays; ++d) {
        engine::Node* day = btn_rewargift[static_cast<size_t>(d)].Get();
        auto* button = day ? day->GetComponent<engine::Button>() : nullptr;
        if (button)
            button->onClick.AddListener([self, d] {
                if (self.Alive()) self->ShowRewardList(d);
            });
    }
    LoadConfig();
    InitDays();
    ScrollToDay();
}

void DailyLayer::LoadConfig() {
    configs = core::ConfigTables::Shop(core::ConfigTables::kDailyConfigs);
    const size_t rows = configs ? configs->configs.size() : 0;
    if (rows < kDays)
        core::GameLog::Error(std::string(core::ConfigTables::kDailyConfigs) + ": " +
                             std::to_string(rows) + " rows, the ladder needs " +
                             std::to_string(kDays) + "; a day without a row gives nothing");
}

const core::RewardConfig* DailyLayer::Row(int day) const {
    if (!configs || day < 0 || day >= kDays) return nullptr;
    if (static_cast<size_t>(day) >= configs->configs.size()) return nullptr;
    return &configs->configs[static_cast<size_t>(day)];
}

std::vector<core::RewardStep> DailyLayer::GoodsOf(const core::RewardConfig& row) {
    std::vector<core::RewardStep> goods;
    if (row.coin > 0) goods.emplace_back(core::ItemType::Coin, row.coin);
    if (row.unlimitLife > 0) goods.emplace_back(core::ItemType::limitLife, -row.unlimitLife);
    goods.insert(goods.end(), row.list.begin(), row.list.end());
    return goods;
}

void DailyLayer::InitDays() {
    const auto& progress = core::SaveManager::Instance().GetGameProgress();
    const int claimed = progress.daily_get_num;
    for (int d = 0; d < kDays; ++d) {
        const size_t i = static_cast<size_t>(d);
        engine::Node* overlay = obj_black_bg[i].Get();
        engine::Node* tile = overlay ? overlay->Parent() : nullptr;
        if (tile) {
            if (d <= claimed) {
                if (auto* image = tile->GetComponent<engine::Image>()) image->sprite = sp_open;
            }
            if (engine::Node* label = tile->Find("label"))
                if (auto* text = label->GetComponent<engine::Text>())
                    text->text = d == claimed && !progress.is_daily_get_today
                                     ? "Today"
                                     : "Day " + std::to_string(d + 1);
            if (const core::RewardConfig* row = Row(d))
                if (engine::Node* items = tile->Find("items")) {
                    const auto goods = GoodsOf(*row);
                    const float left =
                        -static_cast<float>(goods.size()) * ShowBoxes::kCellWidth / 2;
                    for (size_t k = 0; k < goods.size(); ++k) {
                        engine::Node* cell = E().Resources().Instantiate(m_cellPath, items);
                        if (!cell) break;
                        cell->localPosition.x +=
                            left + (static_cast<float>(k) + 0.5f) * ShowBoxes::kCellWidth;
                        ShowBoxes::FillCell(cell, goods[k], k + 1 == goods.size());
                    }
                }
        }
        if (overlay) overlay->SetActive(d < claimed);
        if (d < claimed) {
            engine::Node* day = btn_rewargift[i].Get();
            SetOn(day ? day->GetComponent<engine::Button>() : nullptr, false);
        }
    }
    SetButtonsOn(!progress.is_daily_get_today && Row(claimed));
}

void DailyLayer::SetButtonsOn(bool on) {
    SetOn(btn_cliam.Get(), on);
    SetOn(m_videoButton ? m_videoButton->node().GetComponent<engine::Button>() : nullptr, on);
}

float DailyLayer::LadderY(int claimed) {
    return claimed <= 3 ? scrollBase - kDayPitch * static_cast<float>(claimed) : 0;
}

// The content hangs from the top of the view: its top edge at the view's top is 0.
float DailyLayer::AnchoredY() const {
    engine::Node* content = m_scrollRect ? m_scrollRect->content.Get() : nullptr;
    return content ? content->localPosition.y + content->size.y / 2 : 0;
}

void DailyLayer::ScrollToDay() {
    engine::Node* content = m_scrollRect ? m_scrollRect->content.Get() : nullptr;
    if (!content) return;
    const int claimed = core::SaveManager::Instance().GetGameProgress().daily_get_num;
    content->localPosition.y = -content->size.y / 2 + LadderY(claimed);
}

void DailyLayer::ShowRewardList(int day) {
    core::AudioManager::Instance().PlayButton();
    if (bubble_.Alive()) {
        // A second tap on the same day only closes its bubble.
        const bool same = bubbleDay_ == day;
        bubble_->Destroy();
        bubble_ = {};
        bubbleDay_ = -1;
        if (same) return;
    }
    const core::RewardConfig* row = Row(day);
    engine::Node* button =
        day >= 0 && day < kDays ? btn_rewargift[static_cast<size_t>(day)].Get() : nullptr;
    if (!row || !button) return;
    const auto goods = GoodsOf(*row);
    // Under the panel rather than the ladder, whose view would clip it.
    engine::Node* parent = bg ? bg.Get() : &node();
    const char* path = goods.size() > ShowBoxes::kOneRowMost ? ShowBoxes::kPath2 : ShowBoxes::kPath;
    engine::Node* n = E().Resources().Instantiate(path, parent);
    auto* boxes = n ? n->GetComponent<ShowBoxes>() : nullptr;
    if (!boxes) {
        if (n) n->Destroy();
        return;
    }
    boxes->SetReward(goods);
    const engine::Vec3 world = button->WorldPosition();
    const engine::Vec2 at = parent->WorldToLocal({world.x, world.y});
    const float x = at.x + (day <= 2 ? kBubbleX : 0);
    if (world.y < -1) {
        n->localPosition = {x, at.y + kBubbleY, 0};
        boxes->MiddleDown();
    } else {
        n->localPosition = {x, at.y - kBubbleY, 0};
        boxes->MiddleUp();
    }
    bubble_ = n;
    bubbleDay_ = day;
}

core::RewardConfig DailyLayer::Multiplied(const core::RewardConfig& row, int multiple) {
    core::RewardConfig out = row;
    out.coin = row.coin * multiple;
    out.unlimitLife = row.unlimitLife * multiple;
    for (core::RewardStep& step : out.list)
        step.num *= multiple;
    return out;
}

void DailyLayer::ClaimReward(int multiple) {
    if (claimed_) return;
    auto& save = core::SaveManager::Instance();
    auto& progress = save.GetGameProgress();
    const int day = progress.daily_get_num;
    const core::RewardConfig* row = Row(day);
    if (progress.is_daily_get_today || !row) {
        core::GameLog::Warning("DailyLayer: nothing to claim (day " + std::to_string(day) +
                               (progress.is_daily_get_today ? ", claimed today)" : ", no row)"));
        return;
    }
    claimed_ = true;
    SetOn(btn_cliam.Get(), false);
    const core::RewardConfig reward = Multiplied(*row, multiple);
    // The day is marked first, so the write the grant makes holds the claim with the goods.
    progress.is_daily_get_today = true;
    progress.daily_get_num = day + 1;

    engine::Node* root = core::GameGlobals::UIRoot.Get();
    if (!root) root = node().Parent();
    engine::Node* n = root ? E().Resources().Instantiate(PurchaseComplete::kPath, root) : nullptr;
    auto* done = n ? n->GetComponent<PurchaseComplete>() : nullptr;
    if (done) {
        // It takes this screen's turn in the window queue, so the next pop-up waits for it.
        if (node().GetComponent<core::UIInterface>())
            n->AddComponent<core::UIInterface>()->SetFirst();
        done->SetReward(reward);
    } else {
        core::GameLog::Error(
            "DailyLayer: no reward screen; the day's goods are granted without it");
        if (n) n->Destroy();
        save.GrantReward(reward);
        save.Flush();
        core::EventCenter::Instance().Dispatch(core::events::OnGetReward, reward);
    }
    const size_t i = static_cast<size_t>(day);
    if (obj_black_bg[i]) obj_black_bg[i]->SetActive(true);
    if (engine::Node* dayBtn = btn_rewargift[i].Get())
        SetOn(dayBtn->GetComponent<engine::Button>(), false);
    save.RequestSave();
    // Claimed from the map's button while the pop-up queue still holds today's ladder: the
    // queue must not show it again.
    std::erase(core::UIPopManager::Instance().popLists, core::UIPopManager::PopupKind::Daily);
    core::EventCenter::Instance().Dispatch(core::events::UpdataDailyHot);
    node().Destroy();
}

void DailyLayer::OnCliamClick() {
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    ClaimReward(1);
}

void DailyLayer::VideoSuccess() {
    if (claimed_) return;
    if (m_videoButton) SetOn(m_videoButton->node().GetComponent<engine::Button>(), false);
    platform::AnalyticsFacade::TrackEvent("video_winDoubleCoin", "level",
                                          core::GameGlobals::CurrentLevel);
    ClaimReward(2);
}

}  // namespace screens
