/*
 * Shows the race kept by BalloonRaceManager as a map button, a join pop-up, a full race screen
 * with one lane per racer, and compact standings on the level start screen. Entry points first let
 * CheckRaceEnd settle a decided race, then read the shared BalloonRaceData to choose between
 * chest, join offer and standings. Rows are filled from the levels last shown, the manager then
 * brings the opponents up to date, and the difference is animated or printed and saved back. So
 * rows must be built before UpdateUsersDataAI runs, or there would be no old position to start
 * from.
 */
#include "events/BalloonRaceUI.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/EventRules.h"
#include "core/EventsLink.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/UiTools.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Tween.h"
#include "engine/ui/LayoutGroup.h"
#include "events/BoxReward.h"
#include "platform/PlatformSdks.h"
#include "screens/ShowBoxes.h"
#include "screens/StartLayer.h"
#include "teams/UserConfigStore.h"

namespace events {

namespace {

engine::Engine& E() {
    return engine::Engine::Current();
}

BalloonRaceManager& Race() {
    return BalloonRaceManager::Instance();
}

// Any kind of connection counts; this does not tell whether the backend answers.
bool Online() {
    return platform::PlatformSdks::Device().Network() != platform::Reachability::None;
}

int64_t NowTicks() {
    return core::Date::Now().ticks;
}

// Indexed by place: 0 to 2 are the rewarded places, and 3 stands for every other end as well as
// for a race screen with no race to show.
const char* const kOwnRankTexts[] = {
    "Congratulations! You finished first! You can start a new Duvovi Voru!",
    "Congratulations! You finished second! You can start a new Duvovi Voru!",
    "Congratulations! You finished third! You can start a new Duvovi Voru!",
    "Car Race has ended!"};

// An unbound text is skipped, so a layout may leave a text field out.
void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->text = s;
}

}  // namespace

// ---- the map button ----

bool BalloonRaceBtn::Claimable() {
    // True in two cases: a granted place waits for its chest, or the player has the levels but the
    // running race has not been ended yet. With startLevel 40, CurrentLevel 55 gives 15 and is
    // enough, while 54 is not.
    const BalloonRaceData& d = Race().GetBalloonRaceData();
    return d.rewardPlace >= 0 ||
           (d.isOpen && core::GameGlobals::CurrentLevel - d.startLevel >= kRaceGoal);
}

void BalloonRaceBtn::Fields(engine::FieldBinder& b) {
    b("m_timeText", m_timeText);
    b("m_isIcon", m_isIcon);
    b("nomalSprite", nomalSprite);
    b("iconImage", iconImage);
    b("dotObj", dotObj);
}

void BalloonRaceBtn::Start() {
    // A race decided since the last look ends now, its place granted.
    Race().CheckRaceEnd();
    // Runs before the timer and the listener are set up because it can switch the node off. In
    // that case Start returns, listening_ is never set here, and OnDestroy has nothing to remove.
    UpdateCountdown();
    if (!node().ActiveSelf()) return;
    tick_ = E().scheduler.Every(this, 1, [this] { UpdateCountdown(); });
    if (m_isIcon) {
        if (auto* button = node().GetComponent<engine::Button>())
            button->onClick.AddListener([self = engine::Ref<BalloonRaceBtn>(this)] {
                // The handler holds a Ref and checks it, so a click that arrives after the button
                // is gone does nothing.
                if (self.Alive()) self->OnShowLayer();
            });
        core::EventCenter::Instance().AddListener(core::events::balloonrace_update_btn, this,
                                                  &BalloonRaceBtn::RefreshState);
        listening_ = true;
        RefreshState();
    }
}

void BalloonRaceBtn::OnDestroy() {
    // RemoveListener mirrors the one branch of Start that subscribes: an active icon button.
    if (listening_)
        core::EventCenter::Instance().RemoveListener(core::events::balloonrace_update_btn, this,
                                                     &BalloonRaceBtn::RefreshState);
}

void BalloonRaceBtn::UpdateCountdown() {
    const engine::DateTime t = core::Date::Now().ToLocal();
    m_leftTime = SecondsToSunday(t);
    // While the button reads "Open" the countdown must not overwrite it every second. m_leftTime
    // is still kept current, so RefreshState can print it without asking the clock.
    if (!open_) SetText(m_timeText, RaceCountdownText(m_leftTime));
    // Weekday numbers up to 3 close the button even though time is left until Sunday. The tick
    // stops with it, and no method here switches the node on again.
    if (m_leftTime <= 0 || t.weekday <= 3) {
        tick_.Cancel();
        SetText(m_timeText, "Finish");
        node().SetActive(false);
    }
}

void BalloonRaceBtn::OnShowLayer() {
    core::AudioManager::Instance().PlayButton();
    if (!Online()) {
        core::UiTools::ShowToast(kNoNetworkToast);
        return;
    }
    // Must come before the state is read: it can clear isOpen and set rewardPlace, which sends
    // this same click to the chest instead of to a race that is already decided.
    Race().CheckRaceEnd();
    const BalloonRaceData& d = Race().GetBalloonRaceData();
    // A waiting chest goes before both layers; the join pop-up follows from the chest's own
    // callback in ShowRaceChest.
    if (d.rewardPlace >= 0) {
        ShowRaceChest(d.rewardPlace);
        return;
    }
    if (engine::Node* root = core::GameGlobals::UIRoot.Get())
        E().Resources().Instantiate(
            d.isOpen ? BalloonRaceManager::kRaceLayer : BalloonRaceManager::kStartLayer, root);
}

// Redraws from the manager's state and ignores the event's value, so Start can call it directly as
// well.
void BalloonRaceBtn::RefreshState(const std::any&) {
    open_ = Claimable();
    if (open_) {
        SetText(m_timeText, "Open");
    } else {
        if (iconImage) iconImage->sprite = nomalSprite;
        SetText(m_timeText, RaceCountdownText(m_leftTime));
    }
    if (dotObj) dotObj->SetActive(open_);
}

// Shows the chest for a granted place, using the place as the row index in the reward table: place
// 0 reads the first row. On a missing root, table or row it still reports the chest as shown, so
// the place does not stay waiting for a chest that cannot be built. No goods depend on this, since
// they were granted earlier.
engine::Node* ShowRaceChest(int place) {
    engine::Node* root = core::GameGlobals::UIRoot.Get();
    const core::BookConfigs* table = core::events::Table(kRaceConfigs);
    if (!root || !table || place < 0 || static_cast<size_t>(place) >= table->list.size()) {
        Race().ClaimShown();
        return nullptr;
    }
    const core::BookStep& row = table->list[static_cast<size_t>(place)];
    core::AudioManager::Instance().PlaySound("reward2");
    engine::Node* popup = E().Resources().Instantiate(BoxReward::PathFor(row.boxKind), root);
    auto* chest = popup ? popup->GetComponent<BoxReward>() : nullptr;
    // Shown once: the goods were granted when the race ended.
    Race().ClaimShown();
    if (!chest) return nullptr;
    // The callback looks UIRoot up again instead of keeping `root`, because that node may be gone
    // by the time it runs. It leads on to the join pop-up, as the race behind this chest is over.
    chest->SetReward(
        [] {
            if (engine::Node* r = core::GameGlobals::UIRoot.Get())
                E().Resources().Instantiate(BalloonRaceManager::kStartLayer, r);
        },
        row, core::GameGlobals::StartButtonPos);
    return popup;
}

// ---- the join pop-up ----

void BalloonRaceStart::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("startBtn", startBtn);
    b("startImage", startImage);
    b("btnSprite", btnSprite);
    b("bonusObj", bonusObj);
}

void BalloonRaceStart::Start() {
    if (startBtn)
        startBtn->onClick.AddListener([self = engine::Ref<BalloonRaceStart>(this)] {
            if (self.Alive()) self->OnStartClick();
        });
    // isStart reads the other way round: it turns true when a race has ended since the weekly
    // reset. So false means the next join is the week's first, and only then are the bonus and the
    // other button picture shown.
    const bool first = !Race().GetBalloonRaceData().isStart;
    if (first && startImage) startImage->sprite = btnSprite;
    if (bonusObj) bonusObj->SetActive(first);
}

// The pop-up can close at once because the backend's answer goes to BalloonRaceManager, not to
// this object.
void BalloonRaceStart::OnStartClick() {
    Race().StartBalloonRaceActivity();
    node().Destroy();
}

// ---- a lane of the race screen ----

void BalloonUserItem::Fields(engine::FieldBinder& b) {
    b("nameText", nameText);
    b("teamText", teamText);
    b("lvText", lvText);
    b("teamImage", teamImage);
    b("rankImage", rankImage);
    b("ballenObj", ballenObj);
    b("rankObj", rankObj);
    b("finishObj", finishObj);
    b("rankSprites", rankSprites);
    b("m_laneWidth", m_laneWidth);
}

void BalloonUserItem::Show(const std::string& name, const std::string& team,
                           const std::string& logo) {
    // A long name shrinks to its one-line box as it is drawn, rather than run into the logo
    // and the lane.
    SetText(nameText, name);
    if (teamText) {
        // A racer without a team gets no team line, and the name moves down by 15 to use the
        // space. The shift is relative, so a second Show on the same lane would lower the name
        // again.
        teamText->node().SetActive(!team.empty());
        teamText->text = team;
        if (team.empty() && nameText) nameText->node().localPosition.y -= 15;
    }
    if (teamImage) teamImage->sprite = TeamLogoSprite(logo);
    // The balloon's place in the layout is the zero point for every later position, so it has to
    // be read before ShowProgress moves the balloon.
    if (ballenObj) ballonX_ = ballenObj->localPosition.x;
    // Progress() works from startLevel and currLevel, which the callers set before they call Show.
    ShowProgress(Progress());
}

void BalloonUserItem::ShowProgress(int p) {
    SetText(lvText, std::to_string(p));
    if (p >= kRaceGoal) {
        Finish();
    } else if (ballenObj) {
        // The lane is divided into 15 equal steps from the zero point: with m_laneWidth 300 and 5
        // levels won, the balloon stands 100 to the right of ballonX_.
        ballenObj->localPosition.x = ballonX_ + m_laneWidth * static_cast<float>(p) / kRaceGoal;
    }
}

// Marks the lane as done for good: AdvanceOpponents no longer moves it, and SetRank still records
// its place but leaves the badge hidden.
void BalloonUserItem::Finish() {
    isComplete = true;
    if (ballenObj) ballenObj->SetActive(false);
    if (rankObj) rankObj->SetActive(false);
    if (finishObj) finishObj->SetActive(true);
}

void BalloonUserItem::InitOwnData(float f) {
    screenScale = f;
    isOwn = true;
    if (auto* lane = node().GetComponent<engine::Image>()) lane->sprite = "ui/race_lane_own";
    if (ballenObj)
        if (auto* balloon = ballenObj->GetComponent<engine::Image>()) balloon->sprite = "ui/balloon_1";
    const BalloonRaceData& d = Race().GetBalloonRaceData();
    startLevel = d.startLevel;
    // Takes the level last shown, not GameGlobals::CurrentLevel, so that AdvanceOwn has a stretch
    // left to animate.
    currLevel = d.currLevel;
    auto& profile = teams::UserConfigStore::Instance().GetConfig();
    Show(profile.userInfo.name, profile.teamName, profile.teamLogo);
}

void BalloonUserItem::InitData(const BalloonRaceUserInfo& info, float f) {
    screenScale = f;
    startLevel = info.startLevel;
    currLevel = info.level;
    completedTime = info.completedTime;
    Show(info.name, info.teamName, info.teamImage);
}

// `from` and `to` are levels won since the join, not level numbers. Below the goal the balloon
// takes one step per level, so 3 to 7 lasts 0.5 + 4 * 0.25 = 1.5 seconds. A move that reaches the
// goal is a single flight of 0.8 seconds, however many levels it covers.
engine::Routine BalloonUserItem::MoveLevels(int from, int to, std::function<void()> completion) {
    co_await engine::Wait{0.5};
    if (to < kRaceGoal) {
        for (int i = 1; i <= to - from; ++i) {
            // Each target is computed from ballonX_ rather than from the current position, so
            // small errors of one tween do not add up over the steps.
            if (ballenObj)
                engine::tween::LocalMoveX(
                    ballenObj.Get(), ballonX_ + m_laneWidth * static_cast<float>(from + i) / kRaceGoal,
                    0.25f)
                    .SetEase(engine::Ease::Linear);
            co_await engine::Wait{0.25};
            SetText(lvText, std::to_string(from + i));
        }
    } else {
        if (ballenObj)
            engine::tween::LocalMoveX(ballenObj.Get(), ballenObj->localPosition.x + 800, 0.8f)
                .SetEase(engine::Ease::Linear);
        co_await engine::Wait{0.8};
    }
    SetText(lvText, std::to_string(to));
    if (to >= kRaceGoal) Finish();
    // Called last, after Finish has set isComplete, because LaneDone ranks the lanes and may end
    // the race.
    if (completion) completion();
}

void BalloonUserItem::Start() {
    if (auto* badge = rankObj ? rankObj->GetComponent<engine::Button>() : nullptr)
        badge->onClick.AddListener([self = engine::Ref<BalloonUserItem>(this)] {
            if (self.Alive()) self->OnBadgeClick();
        });
    // SetRank can run before Start, when MaybeShowFirstBox still refuses. Setting the flag and
    // asking again here makes up for that call.
    started_ = true;
    MaybeShowFirstBox();
}

// Opens the reward bubble for place `p`, with `row` choosing between two layouts and their
// matching setter. Answers nullptr when the table, the badge or a reward for that place is
// missing.
engine::Node* BalloonUserItem::OpenPreview(int p, bool row) {
    const core::BookConfigs* table = core::events::Table(kRaceConfigs);
    if (!table || !rankObj || p < 0 || p >= kRaceRewardPlaces ||
        static_cast<size_t>(p) >= table->list.size())
        return nullptr;
    engine::Node* bubble =
        E().Resources().Instantiate(row ? screens::ShowBoxes::kPath : screens::ShowBoxes::kPath2,
                                    core::GameGlobals::UIRoot.Get());
    auto* boxes = bubble ? bubble->GetComponent<screens::ShowBoxes>() : nullptr;
    if (!boxes) return nullptr;
    const auto& list = table->list[static_cast<size_t>(p)].list;
    if (row)
        boxes->SetReward(list);
    else
        boxes->SetReward2(list);
    // As large as the lanes, left of the badge, which sits at the lane's right end.
    bubble->localScale = engine::Vec3::All(screenScale);
    // The world position puts the bubble on the badge first; the offsets after it are local, and
    // scaled so the gap shrinks together with the lanes.
    bubble->SetWorldPosition(rankObj->WorldPosition());
    bubble->localPosition.x -= 150 * screenScale;
    if (!row) bubble->localPosition.y += 40 * screenScale;
    boxes->LeftUp(false);
    boxes->HideJiantou();
    core::UiTools::PopIn(bubble, 0, screenScale);
    // Never past the screen's edges.
    const float half = E().screen.CanvasSize().x / 2;
    const float w = (boxes->m_kuang ? boxes->m_kuang->size.x : bubble->size.x) * screenScale / 2;
    // With a canvas 1080 wide and a frame 400 wide at scale 1, half is 540 and w is 200, so x
    // stays between -340 and 340. A bubble as wide as the canvas or wider is left alone, because
    // std::clamp needs its lower bound not to exceed the upper one.
    if (w < half) bubble->localPosition.x = std::clamp(bubble->localPosition.x, w - half, half - w);
    m_preview = bubble;
    return bubble;
}

void BalloonUserItem::OnBadgeClick() {
    // The badge works as a toggle: a click while the bubble is up only closes it.
    if (m_preview) {
        m_preview->Destroy();
        m_preview = {};
        return;
    }
    if (!rankObj || place >= kRaceRewardPlaces) return;
    core::AudioManager::Instance().PlayButton();
    // Third place uses the row layout; first and second use the other one.
    if (engine::Node* bubble = OpenPreview(place, place == 2))
        E().scheduler.After(bubble, kPreviewTime, [bubble] { bubble->Destroy(); });
}

void BalloonUserItem::FirstShowBox() {
    if (m_preview) m_preview->Destroy();
    m_preview = {};
    if (engine::Node* bubble = OpenPreview(place, false))
        E().scheduler.After(bubble, kFirstBoxTime, [bubble] { bubble->Destroy(); });
}

void BalloonUserItem::MaybeShowFirstBox() {
    // Once the lane is on screen, for the player's badge in first place, once a race.
    if (!started_ || !isOwn || isComplete || place != 0 || !rankObj || !rankObj->ActiveSelf())
        return;
    if (E().prefs.GetInt(kShowBoxKey, 0) != 0) return;
    // Stored before the bubble opens, since SetRank comes back here after every lane's move and
    // would otherwise open it again.
    E().prefs.SetInt(kShowBoxKey, 1);
    FirstShowBox();
}

void BalloonUserItem::SetRank(int p) {
    // Recorded even for a finished lane, because LaneDone reads the player's place after the
    // balloon has reached the goal.
    place = p;
    if (!rankObj || isComplete) return;
    rankObj->SetActive(p < kRaceRewardPlaces);
    if (rankImage && p < static_cast<int>(rankSprites.size()) && p < kRaceRewardPlaces)
        rankImage->sprite = rankSprites[static_cast<size_t>(p)];
    MaybeShowFirstBox();
}

// ---- the race screen ----

void BalloonRaceUI::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_lanes", m_lanes);
    b("detailText", detailText);
}

void BalloonRaceUI::Start() {
    // Needed before InitRacers, which hands the scale to each lane for its bubble.
    screenScale = E().screen.NarrowScale();
    auto& center = core::EventCenter::Instance();
    center.AddListener(core::events::BalloonRaceOver, this, &BalloonRaceUI::OnRaceOver);
    center.AddListener(core::events::BalloonRaceOwnRank, this, &BalloonRaceUI::OnOwnRank);
    InitRacers();
}

void BalloonRaceUI::OnDestroy() {
    auto& center = core::EventCenter::Instance();
    center.RemoveListener(core::events::BalloonRaceOver, this, &BalloonRaceUI::OnRaceOver);
    center.RemoveListener(core::events::BalloonRaceOwnRank, this, &BalloonRaceUI::OnOwnRank);
    BaseUI::OnDestroy();
}

// Builds the four opponents' lanes from the saved levels, then the player's, and only then updates
// the opponents. A missing or short opponent list ends in the closing text instead of lanes.
void BalloonRaceUI::InitRacers() {
    BalloonRaceData& d = Race().GetBalloonRaceData();
    engine::Node* lanes = m_lanes ? m_lanes.Get() : bg.Get();
    if (!lanes || !d.userLists || d.userLists->size() < static_cast<size_t>(kRaceOpponents)) {
        core::GameLog::Warning("race: the race screen has no race to show");
        SetText(detailText, kOwnRankTexts[3]);
        return;
    }
    auto lane = [&](int i) -> BalloonUserItem* {
        engine::Node* n = E().Resources().Instantiate(BalloonUserItem::kPath, lanes);
        if (!n) return nullptr;
        // Lanes are stacked downwards in list order with the player's last. Ranking later changes
        // only the badges, never the position of a lane.
        n->localPosition = {0, kTopLane - kLaneStep * static_cast<float>(i), 0};
        return n->GetComponent<BalloonUserItem>();
    };
    userListItems.clear();
    for (int i = 0; i < kRaceOpponents; ++i) {
        BalloonUserItem* row = lane(i);
        if (!row) return;
        row->InitData((*d.userLists)[static_cast<size_t>(i)], screenScale);
        userListItems.emplace_back(row);
    }
    BalloonUserItem* own = lane(kRaceOpponents);
    if (!own) return;
    own->InitOwnData(screenScale);
    ownUserItem = own;
    // Once the player's progress stands at 15 the opponents are not advanced here any more, so the
    // standings stay as they were last saved.
    if (PlayerProgress(d) < kRaceGoal) {
        Race().UpdateUsersDataAI();
        AdvanceOpponents();
    }
    // Ranks at once by the new levels, since the lanes' currLevel is already the target while the
    // balloons are still flying.
    SortAndRank();
}

// Compares each lane's old level with the updated one and animates the difference. Relies on
// InitRacers having checked that userLists is set.
void BalloonRaceUI::AdvanceOpponents() {
    BalloonRaceData& d = Race().GetBalloonRaceData();
    engine::Ref<BalloonRaceUI> self(this);
    bool saved = false;
    for (size_t i = 0; i < userListItems.size() && i < d.userLists->size(); ++i) {
        BalloonUserItem* row = userListItems[i].Get();
        BalloonRaceUserInfo& u = (*d.userLists)[i];
        if (!row || row->currLevel >= u.level || row->isComplete) continue;
        // Counted before the routine starts, because every started lane answers with exactly one
        // LaneDone, which counts it down.
        ++moving_;
        E().scheduler.Start(row, row->MoveLevels(row->currLevel - row->startLevel,
                                                 u.level - row->startLevel, [self] {
                                                     if (self.Alive()) self->LaneDone();
                                                 }));
        // Only an opponent that moved gets a new stamp. At equal progress the smaller stamp ranks
        // first, so one that arrived on an earlier visit stays ahead of one arriving now.
        u.completedTime = NowTicks();
        row->currLevel = u.level;
        row->completedTime = u.completedTime;
        saved = true;
    }
    if (saved) Race().SaveData();
    AdvanceOwn();
}

// Moves the player's balloon from the level last shown to the current one. With startLevel 40,
// currLevel 43 and CurrentLevel 46 it flies from 3 to 6.
void BalloonRaceUI::AdvanceOwn() {
    BalloonRaceData& d = Race().GetBalloonRaceData();
    const int level = core::GameGlobals::CurrentLevel;
    if (PlayerProgress(d) >= kRaceGoal || d.currLevel >= level || !ownUserItem) return;
    engine::Ref<BalloonRaceUI> self(this);
    ++moving_;
    E().scheduler.Start(ownUserItem.Get(),
                        ownUserItem->MoveLevels(d.currLevel - d.startLevel, level - d.startLevel,
                                                [self] {
                                                    if (self.Alive()) self->LaneDone();
                                                }));
    // Saved as shown right away, so the next opening starts here even if the screen closes in
    // mid-flight.
    d.currLevel = level;
    Race().SaveData();
    ownUserItem->currLevel = level;
}

void BalloonRaceUI::LaneDone() {
    SortAndRank();
    // Each arriving lane refreshes the ranks, but only the last one goes on: with three lanes
    // moving, the first two calls stop here.
    if (--moving_ > 0) return;
    // Every lane has arrived: a race decided meanwhile ends now (a finished player's place is
    // granted; three finished opponents leave no place).
    const int place = ownUserItem ? ownUserItem->place : 4;
    if (Race().CheckRaceEnd()) {
        const int rewardPlace = Race().GetBalloonRaceData().rewardPlace;
        // A granted place decides the text. Without one, the lane's own place is used, limited to
        // 3, the general closing text.
        OnOwnRank(rewardPlace >= 0 ? rewardPlace : std::min(place, 3));
    }
}

// Ranks from what the lanes hold rather than from the manager's list, which is dropped when a race
// ends.
void BalloonRaceUI::SortAndRank() {
    std::vector<BalloonRaceUserInfo> view;
    for (const auto& row : userListItems) {
        BalloonRaceUserInfo u;
        if (row) {
            u.startLevel = row->startLevel;
            u.level = row->currLevel;
            u.completedTime = row->completedTime;
        }
        // A lane that is gone still adds an empty record, because RaceOrder answers with indices
        // and a skipped entry would shift all that follow.
        view.push_back(u);
    }
    const int own = ownUserItem ? ownUserItem->Progress() : 0;
    const std::vector<int> order = RaceOrder(view, own);
    for (size_t place = 0; place < order.size(); ++place) {
        const int r = order[place];
        BalloonUserItem* row = r == kPlayerRow ? ownUserItem.Get()
                                               : userListItems[static_cast<size_t>(r)].Get();
        if (row) row->SetRank(static_cast<int>(place));
    }
}

void BalloonRaceUI::OnOwnRank(const std::any& place) {
    int p = 3;
    // The pointer form of any_cast gives null instead of throwing, so an event without an int
    // falls back to 3. Numbers outside the table are clamped: 7 becomes 3.
    if (const int* v = std::any_cast<int>(&place)) p = std::clamp(*v, 0, 3);
    core::GameLog::Log("OnCarRaceOwnRank " + std::to_string(p));
    SetText(detailText, core::events::WrapText(kOwnRankTexts[p], 36));
}

void BalloonRaceUI::OnRaceOver(const std::any&) {
    SetText(detailText, kOwnRankTexts[3]);
    Race().SetBalloonRaceOver();
    // Comes last, after the manager has closed and saved the race, as it removes the node this
    // component sits on.
    node().Destroy();
}

// ---- the compact standings ----

void BalloonBeginItem::Fields(engine::FieldBinder& b) {
    b("nameText", nameText);
    b("lvText", lvText);
    b("teamImage", teamImage);
    b("rankImage", rankImage);
    b("rankSprites", rankSprites);
}

void BalloonBeginItem::ShowScore() {
    // The score is capped at the goal and the text also at zero: 17 levels won read "15/15", and a
    // level below the start reads "0/15". SetRank counts finished rows by this capped score.
    score = std::min(currLevel - startLevel, kRaceGoal);
    SetText(lvText, std::to_string(std::max(0, score)) + "/15");
}

void BalloonBeginItem::InitOwnData() {
    auto& profile = teams::UserConfigStore::Instance().GetConfig();
    SetText(nameText, profile.userInfo.name);
    if (teamImage) teamImage->sprite = TeamLogoSprite(profile.teamLogo);
    const BalloonRaceData& d = Race().GetBalloonRaceData();
    startLevel = d.startLevel;
    currLevel = d.currLevel;
    ShowScore();
}

void BalloonBeginItem::InitData(const BalloonRaceUserInfo& info) {
    SetText(nameText, info.name);
    if (teamImage) teamImage->sprite = TeamLogoSprite(info.teamImage);
    startLevel = info.startLevel;
    currLevel = info.level;
    ShowScore();
}

// The new score is printed at once; the compact rows have no animation.
void BalloonBeginItem::UpdateLevel(int level) {
    currLevel = level;
    ShowScore();
}

void BalloonBeginItem::SetRank(int place) {
    if (rankImage && place >= 0 && static_cast<size_t>(place) < rankSprites.size())
        rankImage->sprite = rankSprites[static_cast<size_t>(place)];
}

void BalloonBeginLevel::Fields(engine::FieldBinder& b) {
    b("startPanel", startPanel);
    b("rankPanel", rankPanel);
    b("rowsObj", rowsObj);
    b("caihongObj", caihongObj);
    b("startBtn", startBtn);
    b("rankBtn", rankBtn);
}

// Called through StartLayer::RaceBanner. `screen` becomes the banner's parent, which the click
// handlers later fetch with Parent() to close or cover it. No banner is made on a day without a
// race or without a network.
engine::Node* BalloonBeginLevel::Create(engine::Node* screen) {
    if (!screen || !Race().GetBalloonRaceData().isAppear || !Online()) return nullptr;
    return E().Resources().Instantiate(kPath, screen);
}

void BalloonBeginLevel::Start() {
    // Not inside the level start screen's panel: on a phone narrower than 9:16 it shrinks by
    // the screen factor on its own, so it keeps within the screen's sides.
    node().localScale = engine::Vec3::All(E().screen.NarrowScale());
    engine::Ref<BalloonBeginLevel> self(this);
    if (rankBtn)
        rankBtn->onClick.AddListener([self] {
            if (self.Alive()) self->OnRankPanelClick();
        });
    // Settled before isOpen is read, so a decided race shows the join panel and not its old
    // standings.
    Race().CheckRaceEnd();
    const bool running = Race().GetBalloonRaceData().isOpen;
    if (startPanel) startPanel->SetActive(!running);
    if (rankPanel) rankPanel->SetActive(running);
    if (running) {
        InitRacers();
    } else if (startBtn) {
        startBtn->onClick.AddListener([self] {
            if (self.Alive()) self->OnStartClick();
        });
    }
}

void BalloonBeginLevel::InitRacers() {
    BalloonRaceData& d = Race().GetBalloonRaceData();
    engine::Node* rows = rowsObj.Get();
    if (!rows || !d.userLists || d.userLists->size() < static_cast<size_t>(kRaceOpponents)) return;
    auto make = [&]() -> BalloonBeginItem* {
        engine::Node* n = E().Resources().Instantiate(BalloonBeginItem::kPath, rows);
        return n ? n->GetComponent<BalloonBeginItem>() : nullptr;
    };
    userListItems.clear();
    for (int i = 0; i < kRaceOpponents; ++i) {
        BalloonBeginItem* row = make();
        if (!row) return;
        row->InitData((*d.userLists)[static_cast<size_t>(i)]);
        userListItems.emplace_back(row);
    }
    BalloonBeginItem* own = make();
    if (!own) return;
    // The player's row also starts from the saved level; UpdateOpponents below brings it up to the
    // current one.
    own->InitOwnData();
    ownUserItem = own;
    if (PlayerProgress(d) < kRaceGoal) {
        Race().UpdateUsersDataAI();
        UpdateOpponents();
    }
    SetRank();
}

void BalloonBeginLevel::UpdateOpponents() {
    BalloonRaceData& d = Race().GetBalloonRaceData();
    const int64_t now = NowTicks();
    for (size_t i = 0; i < userListItems.size() && i < d.userLists->size(); ++i) {
        BalloonRaceUserInfo& u = (*d.userLists)[i];
        // All opponents get the same stamp here, so a tie between them on the race screen falls
        // back to list order.
        u.completedTime = now;
        if (userListItems[i]) userListItems[i]->UpdateLevel(u.level);
    }
    if (PlayerProgress(d) < kRaceGoal && d.currLevel < core::GameGlobals::CurrentLevel) {
        // Levels printed here count as shown: a race screen opened next starts the player's
        // balloon from this level.
        d.currLevel = core::GameGlobals::CurrentLevel;
        if (ownUserItem) ownUserItem->UpdateLevel(d.currLevel);
    }
    Race().SaveData();
}

void BalloonBeginLevel::SetRank() {
    std::vector<BalloonRaceUserInfo> view;
    for (const auto& row : userListItems) {
        BalloonRaceUserInfo u;
        if (row) {
            u.startLevel = row->startLevel;
            u.level = row->currLevel;
        }
        view.push_back(u);
    }
    // Uses the uncapped difference and not `score`, since CompactOrder ranks by uncapped progress:
    // 17 levels stand above 16, though both read "15/15".
    const int own = ownUserItem ? ownUserItem->currLevel - ownUserItem->startLevel : 0;
    const std::vector<int> order = CompactOrder(view, own);
    int finished = 0;
    for (size_t place = 0; place < order.size(); ++place) {
        const int r = order[place];
        BalloonBeginItem* row = r == kPlayerRow ? ownUserItem.Get()
                                                : userListItems[static_cast<size_t>(r)].Get();
        if (!row) continue;
        row->SetRank(static_cast<int>(place));
        // Row indices start at 1, which leaves index 0 free while the rows are being sorted.
        row->node().SetSiblingIndex(static_cast<int>(place) + 1);
        if (row->score >= kRaceGoal) ++finished;
    }
    if (caihongObj) {
        caihongObj->SetActive(finished > 0);
        // The order is by progress, so finished rows are always on top and their number marks the
        // boundary. If caihongObj is the rows' first sibling, two finished rows put it at index 2,
        // right after them.
        caihongObj->SetSiblingIndex(finished);
    }
    // Needed after the sibling indices have changed, so that the rows take the positions of their
    // new order.
    if (auto* layout = rowsObj ? rowsObj->GetComponent<engine::LayoutGroup>() : nullptr)
        layout->Layout();
}

void BalloonBeginLevel::OnStartClick() {
    core::AudioManager::Instance().PlayButton();
    Race().StartBalloonRaceActivity();
    // Destroying the parent closes the whole level start screen, this banner included, so nothing
    // may follow it.
    if (engine::Node* screen = node().Parent()) screen->Destroy();
}

void BalloonBeginLevel::OnRankPanelClick() {
    core::AudioManager::Instance().PlayButton();
    engine::Node* screen = node().Parent();
    // Asked again at the click, because the race may have ended since Start chose the panel.
    if (!Race().GetBalloonRaceData().isOpen) return;
    if (screen)
        core::BaseUI::OpenOver(BalloonRaceManager::kRaceLayer, screen);
}

// ---- hooks ----

void BalloonRaceManager::Install() {
    // The hooks let the core and the level start screen reach the race without depending on this
    // code. Each call looks Instance() up afresh, so no hook holds on to one particular manager.
    core::EventsLink::RaceIsOpen = [] { return Instance().GetBalloonRaceData().isOpen; };
    core::EventsLink::RaceWeekCheck = [](int weekKey, bool appear) {
        return Instance().WeekCheck(weekKey, appear);
    };
    screens::StartLayer::RaceBanner = &BalloonBeginLevel::Create;
}

void RegisterRaceComponents(engine::ComponentRegistry& r) {
    r.Register<BalloonRaceBtn>("BalloonRaceBtn");
    r.Register<BalloonRaceStart>("BalloonRaceStart");
    r.Register<BalloonRaceUI>("BalloonRaceUI");
    r.Register<BalloonUserItem>("BalloonUserItem");
    r.Register<BalloonBeginLevel>("BalloonBeginLevel");
    r.Register<BalloonBeginItem>("BalloonBeginItem");
    // Installed together with the components, since the banner hook instantiates a layout that
    // needs BalloonBeginLevel to be registered.
    BalloonRaceManager::Install();
}

}  // namespace events
