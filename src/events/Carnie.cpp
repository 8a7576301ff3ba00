/*
 * Drives the Golden Apple event through a map button and a pop-up that share the carnie fields of
 * the saved progress. The button shows the countdown, the fill towards the next chest, or "Open".
 * The pop-up starts the event, sends the player to a level, or grants a chest and shows it through
 * BoxReward. carnie_reward_index counts the chests taken, from 0 to 3, and so also points at the
 * next entry of kChestNeeds. After a claim the pop-up dispatches get_carnie_lv, which makes the
 * button read the save again.
 */
#include "events/Carnie.h"

#include <cstdio>

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/LivesManager.h"
#include "core/RewardConfig.h"
#include "core/SaveManager.h"
#include "core/UiTools.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/ui/UiTween.h"
#include "events/BoxReward.h"
#include "screens/ShowBoxes.h"
#include "screens/StartLayer.h"

namespace events {

namespace {

using core::events::kChestNeeds;

constexpr size_t kDetailWidth = 30;  // characters a line of the detail text holds

engine::Engine& E() {
    return engine::Engine::Current();
}

core::GameProgress& Progress() {
    return core::SaveManager::Instance().GetGameProgress();
}

// Seconds from now to Wednesday 00:00 of this week (negative from Wednesday on).
int SecondsToWednesday() {
    const engine::DateTime t = core::Date::Now().ToLocal();
    // Weekday 3 is Wednesday. On a Tuesday at 20:30:00 this is 86400 - 73800 = 12600, shown as "3h
    // 30m".
    return (3 - t.weekday) * 86400 - (t.hour * 3600 + t.minute * 60 + t.second);
}

}  // namespace

// Picks the two largest useful units. 90000 seconds give "1d 1h", 7500 give "2h 5m" and 125 give
// "02:05". The limits sit one second above the full unit, so exactly one day reads "24h 0m" and
// exactly one hour "60:00".
std::string CarnieCountdownText(int64_t left) {
    if (left <= 0) return "Finish";
    char text[32];
    if (left >= 86401)
        std::snprintf(text, sizeof text, "%lldd %lldh", static_cast<long long>(left / 86400),
                      static_cast<long long>(left % 86400 / 3600));
    else if (left >= 3601)
        std::snprintf(text, sizeof text, "%lldh %lldm", static_cast<long long>(left / 3600),
                      static_cast<long long>(left % 3600 / 60));
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(left / 60),
                      static_cast<long long>(left % 60));
    return text;
}

// ---- the map button ----

void CaarnieRewardBtn::Fields(engine::FieldBinder& b) {
    b("m_timeText", m_timeText);
    b("m_isIcon", m_isIcon);
    b("barmage", barmage);
}

void CaarnieRewardBtn::Start() {
    m_leftTime = SecondsToWednesday();
    // Without this flag the component is a plain display: it takes no clicks and doesn't hear of
    // progress, and just its countdown runs on.
    if (m_isIcon) {
        if (auto* button = node().GetComponent<engine::Button>())
            button->onClick.AddListener([self = engine::Ref<CaarnieRewardBtn>(this)] {
                if (self.Alive()) self->OnShowLayer();
            });
        core::EventCenter::Instance().AddListener(core::events::get_carnie_lv, this,
                                                  &CaarnieRewardBtn::OnCarnieLevelChanged);
        listening_ = true;
    }
    // SetOpen has to come first: it sets m_isOpen, which tells UpdateCountdown to leave an "Open"
    // label alone.
    SetOpen(false);
    UpdateCountdown();
    // If the event is already over, the handle doesn't exist yet when the calls above cancel it;
    // the first tick then cancels it.
    tick_ = E().scheduler.Every(this, 1, [this] { UpdateCountdown(); });
}

void CaarnieRewardBtn::OnDestroy() {
    // Mirrors the condition in Start, so a listener is removed just where one was added.
    if (listening_)
        core::EventCenter::Instance().RemoveListener(core::events::get_carnie_lv, this,
                                                     &CaarnieRewardBtn::OnCarnieLevelChanged);
}

void CaarnieRewardBtn::UpdateCountdown() {
    if (m_isOpen) return;
    if (Progress().carnie_reward_index >= 3) {
        tick_.Cancel();
        if (m_timeText) m_timeText->text = "Finish";
        return;
    }
    m_leftTime = SecondsToWednesday();
    if (m_timeText) m_timeText->text = CarnieCountdownText(m_leftTime);
    // From Wednesday on the label has just been set to "Finish" and can't change by waiting, so
    // the tick ends.
    if (m_leftTime <= 0) tick_.Cancel();
}

void CaarnieRewardBtn::OnShowLayer() {
    core::AudioManager::Instance().PlayButton();
    E().Resources().Instantiate(kLayer, core::GameGlobals::UIRoot.Get());
}

void CaarnieRewardBtn::OnCarnieLevelChanged(const std::any&) {
    SetOpen(true);
}

// Reads the save afresh and chooses one of three states: all chests taken, next chest ready, or
// still collecting. The flag animates the bar in the last state alone; a ready chest fills it at
// once.
void CaarnieRewardBtn::SetOpen(bool animated) {
    const core::GameProgress& p = Progress();
    const int c = p.carnie_reward_index;
    const int apples = p.carnie_progress_lv;
    if (c >= 3) {
        tick_.Cancel();
        m_isOpen = false;
        if (m_timeText) {
            m_timeText->text = "Finish";
            m_timeText->node().SetActive(true);
        }
        return;
    }
    // With c chests taken, entry c is the need of the next one. The return above for c of 3 or
    // more keeps this index within the three needs.
    if (apples >= kChestNeeds[static_cast<size_t>(c)]) {
        if (m_timeText) m_timeText->text = "Open";
        if (barmage) barmage->fillAmount = 1;
        m_isOpen = true;
        return;
    }
    m_isOpen = false;
    const float fill = core::events::CarnieSegmentFill(apples);
    if (barmage) {
        if (animated)
            engine::tween::FillAmount(barmage.Get(), fill, 0.3f);
        else
            barmage->fillAmount = fill;
    }
    if (m_timeText) {
        m_timeText->node().SetActive(true);
        // Written here as well, so that an old "Open" label doesn't stand until the next tick.
        m_timeText->text = CarnieCountdownText(SecondsToWednesday());
    }
}

// ---- the pop-up ----

void CarnieReward::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_closeBtn", m_closeBtn);
    b("m_startBtn", m_startBtn);
    b("m_progressBar", m_progressBar);
    b("m_rewardBoxs", m_rewardBoxs);
    b("btnSprites", btnSprites);
    b("detailText", detailText);
    b("candyObj", candyObj);
    b("m_startImage", m_startImage);
}

void CarnieReward::Start() {
    engine::Ref<CarnieReward> self(this);
    if (m_closeBtn)
        m_closeBtn->onClick.AddListener([self] {
            if (self.Alive()) self->OnCloseEvent();
        });
    if (m_startBtn)
        m_startBtn->onClick.AddListener([self] {
            if (self.Alive()) self->OnStartClick();
        });
    // Chests are numbered from 1 because row 0 of the table is the starting gift; chest k has its
    // goods in row k.
    for (size_t i = 0; i < m_rewardBoxs.size() && i < 3; ++i)
        if (engine::Node* chest = m_rewardBoxs[i].Get())
            if (auto* button = chest->GetComponent<engine::Button>())
                button->onClick.AddListener([self, k = static_cast<int>(i) + 1] {
                    if (self.Alive()) self->ShowChestPreview(k);
                });
    RefreshView();
}

// Copies the save into members that OnStartClick later decides by, then sets the look. The
// collecting text goes in first, and the claimable and ended states overwrite it.
void CarnieReward::RefreshView() {
    configs_ = core::events::Table(core::events::kCarnieConfigs);
    const core::GameProgress& p = Progress();
    m_progress = p.carnie_progress_lv;
    // The clamp keeps the index fit for the lookups in kChestNeeds, which are made for values up
    // to 2.
    m_rewardIndex = std::clamp(p.carnie_reward_index, 0, 3);
    m_isOpen = p.carnie_open;
    core::GameLog::Log("progresslv " + std::to_string(m_progress));

    if (m_progressBar) m_progressBar->fillAmount = core::events::CarnieBarFill(m_progress);
    const int target = core::events::CarnieTarget(m_progress);
    auto detail = [this](const std::string& text) {
        if (detailText) detailText->text = core::events::WrapText(text, kDetailWidth);
    };
    // Progress beyond the target shows 0 more apples, not a negative number.
    detail("Beat levels to collect <color=#F4F606FF>" +
           std::to_string(std::max(0, target - m_progress)) +
           "</color> more Golden Apple to open the next chest!");
    auto look = [this](size_t i) {
        if (m_startImage && i < btnSprites.size()) m_startImage->sprite = btnSprites[i];
    };
    // Before the event is started neither look applies, and the start button keeps the picture it
    // came with.
    if (m_isOpen && m_rewardIndex <= 2) {
        if (m_progress < kChestNeeds[static_cast<size_t>(m_rewardIndex)]) {
            look(0);
        } else {
            look(1);
            detail("Amazing! You can claim the reward now!");
        }
    }
    if (m_rewardIndex == 3) {
        look(2);
        detail("Golden Apple Day has ended. Luck next time!");
        // Disabling the buttons also stops the previews, since ShowChestPreview is reached through
        // them.
        for (const engine::NodeRef& chest : m_rewardBoxs) {
            if (!chest) continue;
            if (auto* button = chest->GetComponent<engine::Button>()) button->interactable = false;
            if (auto* image = chest->GetComponent<engine::Image>()) image->grey = true;
        }
        for (engine::Image* image : {candyObj.Get(), m_progressBar.Get()})
            if (image) image->grey = true;
    } else {
        // Hides the chests already taken: index 1 hides the first, index 2 the first two. The
        // third needs no case, as index 3 takes the branch above.
        for (size_t i = 0; i < m_rewardBoxs.size() && i < 2; ++i)
            if (m_rewardBoxs[i] && m_rewardIndex >= static_cast<int>(i) + 1)
                m_rewardBoxs[i]->SetActive(false);
    }
}

// One button does four jobs, tested in this order: close when all chests are taken, start the
// event, go and play, or claim the next chest.
void CarnieReward::OnStartClick() {
    // Set once a claim begins. The pop-up lives on while the chest is shown, and another press
    // must not grant a second time.
    if (opening_) return;
    if (m_rewardIndex >= 3) {
        OnCloseEvent();
        return;
    }
    auto& save = core::SaveManager::Instance();
    core::GameProgress& p = save.GetGameProgress();
    if (!m_isOpen) {
        p.carnie_open = true;
        core::LivesManager::Instance().AddUnlimitedLives(1800);
        save.RequestSave();
        // Row 0 supplies the goods to display; an empty or absent table sends an empty list, and
        // the event starts all the same.
        core::RewardConfig shown;
        if (configs_ && !configs_->list.empty()) shown.list = configs_->list.front().list;
        // The map only shows it: the grant is the half hour above.
        core::EventCenter::Instance().Dispatch(core::events::OnGetReward, shown);
        OnCloseEvent();
        return;
    }
    core::AudioManager::Instance().PlayButton();
    if (m_progress < kChestNeeds[static_cast<size_t>(m_rewardIndex)]) {
        // After this the function touches the save manager alone, none of the pop-up's own
        // members.
        node().Destroy();
        screens::StartLayer::Open(save.GetWalletData().curLevel);
        return;
    }
    // The starting gift and three chests make four rows. Checking this before the index moves
    // means a short table costs the player no chest.
    if (!configs_ || configs_->list.size() < 4) {
        core::GameLog::Error("CarnieReward: no chest rows in " +
                             std::string(core::events::kCarnieConfigs) + "; nothing to open");
        return;
    }
    // The same number serves as the table row and as the new count of chests taken. With one chest
    // taken, row 2 is granted and the saved index becomes 2.
    opening_ = m_rewardIndex + 1;
    const core::BookStep& row = configs_->list[static_cast<size_t>(opening_)];
    // The chest is the player's before its pop-up shows it: closing early loses nothing.
    p.carnie_reward_index = opening_;
    save.GrantRewards(row.list);
    core::EventCenter::Instance().Dispatch(core::events::get_carnie_lv);
    engine::Node* popup = E().Resources().Instantiate(BoxReward::kPath, node().Parent());
    auto* chest = popup ? popup->GetComponent<BoxReward>() : nullptr;
    // The goods are already granted, so a pop-up that can't be made just skips the show and
    // closes.
    if (!chest) {
        OnChestRewardClosed();
        return;
    }
    chest->SetReward(
        [self = engine::Ref<CarnieReward>(this)] {
            if (self.Alive()) self->OnChestRewardClosed();
        },
        row, core::GameGlobals::StartButtonPos);
    // Hidden, not destroyed: the callback above checks that this object is alive, and
    // OnChestRewardClosed would not run if it were gone.
    node().localScale = {0, 0, 1};
}

void CarnieReward::OnChestRewardClosed() {
    core::EventCenter::Instance().Dispatch(core::events::get_carnie_lv);
    node().Destroy();
}

void CarnieReward::ShowChestPreview(int k) {
    // At most one bubble is open. A tap on a chest while one shows closes it and opens nothing,
    // even if it was another chest.
    if (m_preview) {
        m_preview->Destroy();
        m_preview = {};
        return;
    }
    if (!configs_ || k < 1 || k > 3 || static_cast<size_t>(k) >= configs_->list.size()) return;
    core::AudioManager::Instance().PlayButton();
    engine::Node* chest = static_cast<size_t>(k - 1) < m_rewardBoxs.size()
                              ? m_rewardBoxs[static_cast<size_t>(k - 1)].Get()
                              : nullptr;
    engine::Node* bubble = E().Resources().Instantiate(screens::ShowBoxes::kPath, &node());
    auto* boxes = bubble ? bubble->GetComponent<screens::ShowBoxes>() : nullptr;
    if (!boxes) return;
    boxes->SetReward(configs_->list[static_cast<size_t>(k)].list);
    engine::Vec3 at = chest ? chest->WorldPosition() : engine::Vec3{};
    // The world position goes first, because the nudges that follow are made to the local position
    // it produces.
    bubble->SetWorldPosition(at);
    bubble->localPosition.y += 110;
    // The third chest's bubble stands 200 to the left, and LeftDown gets the same 200; the other
    // two stay level with their chest in x.
    if (k == 3) {
        boxes->LeftDown(200);
        bubble->localPosition.x -= 200;
    } else {
        boxes->MiddleDown();
    }
    core::UiTools::PopIn(bubble, 0, 1);
    m_preview = bubble;
}

}  // namespace events
