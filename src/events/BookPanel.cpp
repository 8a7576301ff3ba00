/*
 * Runs the event's panel, from setting up the round to the animated filling of its steps. LoadData
 * opens or renews the round in the save and copies level and score, set back to before a won level
 * while a flight is pending. SetScore plays points into the bar; a filled step goes through
 * ShowStepRewardRoutine, the pop-up's close callback and AdvanceStepRoutine, which calls SetScore
 * again with the surplus until RunEnd. `level_` and `score_` are display values, so the animation
 * never writes them to the save. BookBeginLayer and BookReward are pop-ups the panel opens.
 */
#include "events/BookPanel.h"

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameConfig.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/RewardConfig.h"
#include "core/SaveManager.h"
#include "core/UIPopManager.h"
#include "core/UiTools.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "screens/StartLayer.h"
#include "engine/Tween.h"
#include "engine/ui/UiTween.h"
#include "events/BoxReward.h"
#include "platform/AnalyticsFacade.h"
#include "screens/RewardItem.h"

namespace events {

namespace {

namespace tw = engine::tween;
using core::GameGlobals;

engine::Engine& E() {
    return engine::Engine::Current();
}

engine::Node* PopupRoot() {
    return GameGlobals::UIRoot.Get();
}

std::string Progress(int score, int needs) {
    return std::to_string(score) + "/" + std::to_string(needs);
}

int64_t SecondsLeft(core::Date end) {
    return end.WholeSeconds() - core::Date::Now().WholeSeconds();
}

}  // namespace

void ShowStepIcon(screens::RewardItem* item, const core::BookStep& step) {
    if (!item) return;
    if (step.boxKind > 0) {
        item->InitBox(step.boxKind);
        // A chest shows no count and no timed badge: its goods are in its bubble.
        if (item->m_numText) item->m_numText->node().SetActive(false);
        if (item->m_unlimitObj) item->m_unlimitObj->SetActive(false);
    } else if (!step.list.empty()) {
        // One item is reused from step to step, so the count that a chest step hid has to be
        // switched on again.
        if (item->m_numText) item->m_numText->node().SetActive(true);
        item->InitStep(step.list.front());
    }
}

// ---- BookPanel ----

void BookPanel::Fields(engine::FieldBinder& b) {
    b("m_loadBar", m_loadBar);
    b("m_rewardItem", m_rewardItem);
    b("m_timeText", m_timeText);
    b("m_loadText", m_loadText);
    b("m_button", m_button);
}

void BookPanel::Start() {
    // Below the opening level the panel leaves before LoadData, so no round is opened in the save,
    // and a waiting flight is dropped.
    if (GameGlobals::CurrentLevel < core::GameConfig::Instance().OpenBooksLevel) {
        node().SetActive(false);
        GameGlobals::BookActive = false;
        core::events::PendingBookFlight.reset();
        return;
    }
    if (!m_button) m_button = engine::Ref<engine::Button>(node().GetComponent<engine::Button>());
    if (m_button)
        m_button->onClick.AddListener([self = engine::Ref<BookPanel>(this)] {
            if (self.Alive()) self->OnPanelClick();
        });
    // RefreshView reads the table, level, score and end date that LoadData sets, so the order
    // matters.
    LoadData();
    RefreshView();
}

// Handles three cases: an event never opened gets a round and queues its start pop-up, an expired
// round is replaced with score and level back at 0, and a running round is only read. Both
// new-round cases drop the pending flight, whose start values belong to the old round.
void BookPanel::LoadData() {
    auto& save = core::SaveManager::Instance();
    core::BookData& book = save.GetBookData();
    const core::Date now = core::Date::Now();
    // The theme is written before BookEnd is dispatched because listeners such as BookIcon read it
    // back from the save.
    auto schedule = [&book] {
        const core::events::Round round = core::events::ScheduleRound(core::Date::Now());
        book.endDate = round.end;
        book.taskType = round.theme;
        core::EventCenter::Instance().Dispatch(core::events::BookEnd);
    };
    if (!book.isOpen) {
        schedule();
        book.isOpen = true;
        save.RequestSave();
        GameGlobals::BookPointsEarned = 0;
        core::events::PendingBookFlight.reset();
        core::UIPopManager::Instance().AddPopList(core::UIPopManager::PopupKind::BookStart);
    } else if (now > book.endDate) {
        schedule();
        GameGlobals::BookPointsEarned = 0;
        core::events::PendingBookFlight.reset();
        book.score = 0;
        book.level = 0;
        save.RequestSave();
    }
    endDate_ = book.endDate;
    theme_ = book.taskType;
    level_ = book.level;
    score_ = book.score;
    // A won level's flight starts where the bar stood before it.
    if (const auto& flight = core::events::PendingBookFlight) {
        level_ = flight->fromLevel;
        score_ = flight->fromScore;
    }
    table_ = core::events::RoundTable(theme_);
    const int steps = table_ ? static_cast<int>(table_->list.size()) : 0;
    if (steps == 0) {
        GameGlobals::BookActive = false;
        curStep = {};
        return;
    }
    // This goes by the saved level, not the set-back `level_`: once the save has passed the last
    // step the event is inactive, even while the panel still has that step to play.
    GameGlobals::BookActive = book.level < steps;
    // With every step done the index stays on the last entry, so `curStep` remains valid.
    curStep = table_->list[static_cast<size_t>(std::min(level_, steps - 1))];
}

void BookPanel::ShowProgress(bool complete) {
    if (complete) {
        if (m_loadText) m_loadText->text = "Completed!";
        if (m_rewardItem) m_rewardItem->node().SetActive(false);
        if (m_loadBar) m_loadBar->fillAmount = 1;
        return;
    }
    // At least 1, so a step with no need set cannot cause a division by zero.
    const int needs = std::max(1, curStep.needs);
    if (m_loadText) m_loadText->text = Progress(score_, needs);
    if (m_loadBar) m_loadBar->fillAmount = static_cast<float>(score_) / static_cast<float>(needs);
    if (m_rewardItem) {
        m_rewardItem->node().SetActive(true);
        ShowStepIcon(m_rewardItem.Get(), curStep);
    }
}

void BookPanel::RefreshView() {
    // The title is looked up by its node name, so renaming that node leaves the text unchanged.
    if (engine::Node* title = node().Find("title"))
        if (auto* text = title->GetComponent<engine::Text>())
            text->text = theme_ == core::BookTaskType::drone ? "Collect Drones" : "Collect Books";
    const int steps = table_ ? static_cast<int>(table_->list.size()) : 0;
    // Without a table `steps` is 0, so the panel shows the completed look rather than an empty
    // step.
    ShowProgress(level_ >= steps);
    tick_.Cancel();
    UpdateCountdown();
    tick_ = E().scheduler.Every(this, 1, [this] { UpdateCountdown(); });
}

void BookPanel::UpdateCountdown() {
    const int64_t left = SecondsLeft(endDate_);
    if (m_timeText) m_timeText->text = core::events::CountdownText(left);
    if (left > 0) return;
    tick_.Cancel();
    // Between rounds: hidden for two seconds, then the next round.
    for (size_t i = 0; engine::Node* child = node().Child(i); ++i) child->SetActive(false);
    // The wait also carries the clock past the end date. The countdown reaches 0 within the end's
    // own second, while LoadData renews a round only once the time is later than the end.
    E().scheduler.After(this, 2, [self = engine::Ref<BookPanel>(this)] {
        if (self.Alive()) self->RestartRound();
    });
}

// Runs on the same panel after a round ends, so it repeats the load and refresh of Start without
// adding the click listener a second time.
void BookPanel::RestartRound() {
    LoadData();
    RefreshView();
    for (size_t i = 0; engine::Node* child = node().Child(i); ++i) child->SetActive(true);
    // Activating every child also brings back a reward icon that the completed look hides, so the
    // progress is applied once more.
    ShowProgress(!table_ || level_ >= static_cast<int>(table_->list.size()));
}

void BookPanel::RunEnd() {
    // Cleared before the callback, so that a LoadData from then on reads the saved level and score
    // instead of going back to the flight's start.
    core::events::PendingBookFlight.reset();
    // The call goes through a copy, so the callback may replace `endAction` while it runs.
    if (auto fn = endAction) fn();
}

// Negative points count as 0. With 8 of 10 and 5 points the sum is 13: the bar fills, `overflow`
// becomes 3, and AdvanceStepRoutine calls this again with 3 for the next step. If that step needs
// 3 or less, it fills as well and the chain goes on.
void BookPanel::SetScore(int points) {
    if (!table_ || level_ >= static_cast<int>(table_->list.size())) {
        RunEnd();
        return;
    }
    const int needs = std::max(1, curStep.needs);
    const int from = score_;
    const int now = score_ + std::max(0, points);
    if (now < needs) {
        score_ = now;
        // The bar and the counting text run side by side; the bar's completion writes the final
        // text, so the exact number stands at the end.
        if (m_loadBar)
            tw::FillAmount(m_loadBar.Get(), static_cast<float>(now) / static_cast<float>(needs), 0.5f)
                .OnComplete([self = engine::Ref<BookPanel>(this), now, needs] {
                    if (self.Alive() && self->m_loadText)
                        self->m_loadText->text = Progress(now, needs);
                });
        if (m_loadText)
            E().scheduler.Start(this, core::UiTools::CountUp(m_loadText,
                                                            "{0}/" + std::to_string(needs), from, now));
        // The end action runs at once and does not wait for the half-second fill.
        RunEnd();
        core::GameLog::Log("book 交互结束");
        return;
    }
    // An exact fill leaves 0. The later SetScore(0) then takes the branch above, because `needs`
    // is at least 1, and so still reaches RunEnd.
    overflow = now - needs;
    score_ = 0;
    if (m_loadBar) tw::FillAmount(m_loadBar.Get(), 1.f, 0.5f);
    if (m_loadText) m_loadText->text = Progress(needs, needs);
    E().scheduler.Start(this, ShowStepRewardRoutine());
}

engine::Routine BookPanel::ShowStepRewardRoutine() {
    engine::Node* icon = m_rewardItem ? &m_rewardItem->node() : nullptr;
    // Taken before the icon moves; AdvanceStepRoutine later brings the next step's icon back to
    // this spot.
    if (icon) rewardHomePos = icon->WorldPosition();
    co_await engine::Wait{0.5};
    core::AudioManager::Instance().PlaySound("book4");
    engine::Node* root = PopupRoot();
    if (!root) {
        // No pop-up root (a bare scene): the step is shown as done at once.
        E().scheduler.Start(this, AdvanceStepRoutine());
        co_return;
    }
    if (engine::Node* fx = E().Resources().Instantiate("UI/book/RewardIn_6", root))
        fx->SetWorldPosition(rewardHomePos);
    // The pop-up's close callback can outlive the panel, so it holds this reference and checks it
    // before use.
    engine::Ref<BookPanel> self(this);
    // A plain reward's icon flies to the centre and stays visible with BookReward. A chest's icon
    // flies lower and is hidden as the BoxReward pop-up takes its place.
    if (curStep.boxKind <= 0) {
        if (icon) {
            tw::Move(icon, {0, 0, 0}, 0.7f);
            tw::Scale(icon, 1.2f, 0.7f);
        }
        engine::Node* popup = E().Resources().Instantiate(kRewardPath, root);
        // The icon leaves the panel for the pop-up root here; AdvanceStepRoutine returns it with
        // SetParent.
        if (icon) icon->SetParent(root);
        co_await engine::Wait{0.7};
        auto* reward = popup ? popup->GetComponent<BookReward>() : nullptr;
        // With no pop-up there is nothing to close, so the sequence moves on by itself. Otherwise
        // the surplus would not be played and RunEnd would not be reached.
        if (!reward) {
            OnStepRewardClosed();
            co_return;
        }
        reward->SetReward([self] { if (self.Alive()) self->OnStepRewardClosed(); }, curStep);
        E().Resources().Instantiate("UI/book/RewardIn", root);
    } else {
        if (icon) {
            tw::Move(icon, {0, -1.5f, 0}, 0.7f);
            tw::Scale(icon, 1.3f, 0.7f);
        }
        co_await engine::Wait{0.7};
        if (icon) icon->SetActive(false);
        engine::Node* popup = E().Resources().Instantiate(BoxReward::PathFor(curStep.boxKind), root);
        auto* chest = popup ? popup->GetComponent<BoxReward>() : nullptr;
        if (!chest) {
            OnStepRewardClosed();
            co_return;
        }
        chest->SetReward([self] { if (self.Alive()) self->OnStepRewardClosed(); }, curStep,
                         startBtnPos);
    }
}

void BookPanel::OnStepRewardClosed() {
    E().scheduler.Start(this, AdvanceStepRoutine());
}

// Finishes the step just shown and sets up the next. `curStep` stays the finished step until
// `level_` has moved on, so the coin check, the effects and the landing all refer to the old
// reward.
engine::Routine BookPanel::AdvanceStepRoutine() {
    engine::Node* icon = m_rewardItem ? &m_rewardItem->node() : nullptr;
    // Only the first entry decides whether the step counts as coins.
    const bool coins = !curStep.list.empty() && curStep.list.front().type == core::ItemType::Coin;
    if (coins) {
        // The map flies the step's coins to its counter; they were granted at the win.
        core::RewardConfig shown;
        // Coin entries are added up into one event: 50 and 20 fly as 70. Other goods in the list
        // are not part of it.
        for (const core::RewardStep& step : curStep.list)
            if (step.type == core::ItemType::Coin && step.num > 0) shown.coin += step.num;
        if (shown.coin > 0) core::EventCenter::Instance().Dispatch(core::events::OnGetReward, shown);
    }
    if (icon) {
        if (coins) {
            core::AudioManager::Instance().PlaySound("coin_appear");
            icon->SetActive(false);
        } else {
            core::AudioManager::Instance().PlaySound("reward1");
            icon->SetActive(true);
            tw::Jump(icon, startBtnPos, 2, 1, 0.8f);
            tw::Scale(icon, 0.75f, 0.8f);
        }
    }
    // As long as the icon's jump, so the effect and the start button's reaction below come when it
    // lands.
    co_await engine::Wait{0.8};
    // The goods were granted when the level was won.
    if (curStep.boxKind == 0 && !coins) {
        if (engine::Node* root = PopupRoot())
            if (engine::Node* fx = E().Resources().Instantiate("UI/book/RewardIn", root))
                fx->SetWorldPosition(startBtnPos);
        if (icon) icon->SetActive(false);
        core::EventCenter::Instance().Dispatch(core::events::StartButtonAction);
    }
    // Raised before the tracking call, so the first finished step is reported as 1.
    ++level_;
    platform::AnalyticsFacade::TrackEvent(
        theme_ == core::BookTaskType::drone ? "DroneEvent" : "BookEvent", "passLv", level_);
    const int steps = table_ ? static_cast<int>(table_->list.size()) : 0;
    // Back under the panel before either ending: the completed look hides it there, and the next
    // step reuses it.
    if (icon) icon->SetParent(&node());
    if (level_ >= steps) {
        // `level_` is now past the table, so `curStep` is held at the last entry.
        if (steps > 0) curStep = table_->list.back();
        if (icon) icon->SetWorldPosition(rewardHomePos);
        ShowProgress(true);
        RunEnd();
        co_return;
    }
    curStep = table_->list[static_cast<size_t>(level_)];
    co_await engine::Wait{0.4};
    if (icon) {
        icon->SetActive(true);
        ShowStepIcon(m_rewardItem.Get(), curStep);
        // The next reward appears at the world origin and flies to its place on the panel after
        // the bar has been emptied.
        icon->SetWorldPosition({0, 0, 0});
        core::UiTools::PopIn(icon, 0, 1);
    }
    if (engine::Node* root = PopupRoot()) E().Resources().Instantiate("UI/book/RewardIn_9", root);
    core::AudioManager::Instance().PlaySound("book1");
    co_await engine::Wait{0.6};
    if (m_loadText) m_loadText->text = Progress(0, curStep.needs);
    if (m_loadBar) m_loadBar->fillAmount = 0;
    core::AudioManager::Instance().PlaySound("book3");
    if (icon) {
        tw::Move(icon, rewardHomePos, 0.8f);
        tw::Scale(icon, 0.65f, 0.8f);
    }
    co_await engine::Wait{0.8};
    // Comes last, when `level_`, `curStep` and the emptied bar all belong to the new step.
    // `score_` has been 0 since the fill, so the surplus is counted from zero.
    SetScore(overflow);
}

void BookPanel::OnPanelClick() {
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    engine::Node* root = GameGlobals::UIRoot2.Get();
    if (!root) root = PopupRoot();
    // The choice uses the saved level, which can be ahead of the displayed one: the intro opens
    // until the first step is done, the step list after that.
    const core::BookData& book = core::SaveManager::Instance().GetBookData();
    E().Resources().Instantiate(book.level == 0 ? kBeginPath : kListPath, root);
}

// ---- BookBeginLayer ----

void BookBeginLayer::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_titleText1", m_titleText1);
    b("m_titleText2", m_titleText2);
    b("m_detailText", m_detailText);
    b("m_loadText", m_loadText);
    b("m_timeText", m_timeText);
    b("m_loadBar", m_loadBar);
    b("m_rewardItem", m_rewardItem);
    b("m_playBtn", m_playBtn);
    b("m_bgSprite", m_bgSprite);
    b("m_closeSprite", m_closeSprite);
    b("m_closeImage", m_closeImage);
}

void BookBeginLayer::Start() {
    const core::BookData& book = core::SaveManager::Instance().GetBookData();
    endDate_ = book.endDate;
    const bool drone = book.taskType == core::BookTaskType::drone;
    const core::BookConfigs* table = core::events::RoundTable(book.taskType);
    if (m_titleText1) m_titleText1->node().SetActive(!drone);
    if (m_titleText2) m_titleText2->node().SetActive(drone);
    const int steps = table ? static_cast<int>(table->list.size()) : 0;
    // A missing table gives 0 steps and so counts as complete, which keeps the empty default
    // `step` out of the progress display.
    const bool complete = book.level >= steps;
    core::BookStep step;
    if (steps > 0) step = table->list[static_cast<size_t>(std::min(book.level, steps - 1))];
    if (complete) {
        if (m_loadText) m_loadText->text = "Completed!";
        if (m_rewardItem) m_rewardItem->node().SetActive(false);
        if (m_loadBar) m_loadBar->fillAmount = 1;
    } else {
        const int needs = std::max(1, step.needs);
        if (m_loadText) m_loadText->text = Progress(book.score, needs);
        ShowStepIcon(m_rewardItem.Get(), step);
        if (m_loadBar)
            m_loadBar->fillAmount = static_cast<float>(book.score) / static_cast<float>(needs);
    }
    // The prefab carries the book look, so only a drone round replaces sprites and text. An empty
    // sprite name keeps the prefab's picture.
    if (drone) {
        if (auto* image = bg ? bg->GetComponent<engine::Image>() : nullptr; image && !m_bgSprite.empty())
            image->sprite = m_bgSprite;
        if (m_closeImage && !m_closeSprite.empty()) m_closeImage->sprite = m_closeSprite;
        if (m_detailText)
            m_detailText->text = core::events::WrapText(
                "Collect " + std::to_string(step.needs) +
                    " Drones to win the reward! Complete all steps to win the Grand Prize!",
                30);
    }
    if (m_playBtn)
        m_playBtn->onClick.AddListener([self = engine::Ref<BookBeginLayer>(this)] {
            if (!self.Alive()) return;
            core::AudioManager::Instance().PlaySoundAndVibrate("button");
            screens::StartLayer::Open(core::SaveManager::Instance().GetWalletData().curLevel);
            // The layer this one was opened over goes too. It is reached through `preObj`, so it
            // is destroyed before this node.
            if (engine::Node* below = self->preObj.Get()) below->Destroy();
            self->node().Destroy();
        });
    UpdateCountdown();
    tick_ = E().scheduler.Every(this, 1, [this] { UpdateCountdown(); });
}

void BookBeginLayer::UpdateCountdown() {
    const int64_t left = SecondsLeft(endDate_);
    if (m_timeText) m_timeText->text = core::events::CountdownText(left);
    if (left > 0) return;
    tick_.Cancel();
    node().SetActive(false);
}

// ---- BookReward ----

void BookReward::Fields(engine::FieldBinder& b) {
    b("m_tilleObj", m_tilleObj);
    b("m_continueObj", m_continueObj);
}

// The backdrop starts transparent and fades to 0.8 opacity, whatever alpha the prefab has.
void BookReward::Awake() {
    if (auto* image = node().GetComponent<engine::Image>()) {
        image->SetAlpha(0);
        tw::Fade(image, 0.8f, 0.8f);
    }
}

// The step itself is not used: the goods are shown by the icon BookPanel flies to the centre.
void BookReward::SetReward(std::function<void()> close, const core::BookStep&) {
    onClose_ = std::move(close);
    if (m_tilleObj) m_tilleObj->SetActive(true);
    if (m_continueObj) core::UiTools::PopIn(m_continueObj.Get(), 0.2f, 1);
    // Taps are ignored for the first half second, so one made during the icon's flight does not
    // close the reward unseen.
    E().scheduler.After(this, 0.5, [self = engine::Ref<BookReward>(this)] {
        if (self.Alive()) self->ready_ = true;
    });
}

void BookReward::OnPointerClick(engine::PointerEvent&) {
    if (!ready_ || closed_) return;
    // Set before the callback, so a further tap cannot advance the panel by a second step.
    closed_ = true;
    if (auto fn = onClose_) fn();
    node().Destroy();
}

}  // namespace events
