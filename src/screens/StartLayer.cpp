/*
 * Shows a level's goals and booster slots before play, then spends a life and hands over to the
 * loading screen. Open stores the level in GameGlobals, and the later steps read it from there.
 * Start wires the buttons, then draws the goals and the slots; chosen slots are mirrored in
 * GameGlobals::BroughtBoosters for the level. Both ways in, the play button and the rewarded
 * video, pass CanStart on the click and end in EnterLevel, whose `entering_` flag stops a second
 * entry. Purchases made while the screen is open come back as BuyToolAction and ChangeCoin events.
 */
#include "screens/StartLayer.h"

#include <cstdio>

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameConfig.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/LivesManager.h"
#include "core/LoadingLayer.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/ui/GridLayout.h"
#include "level/GuideCtrl.h"
#include "level/LevelDataStore.h"
#include "level/MapData.h"
#include "platform/AnalyticsFacade.h"
#include "platform/VideoButton.h"

namespace screens {

namespace {

void PlayButton() {
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
}

// An index past the list gives a shared empty string. It is static so that the returned reference
// stays valid.
const std::string& At(const std::vector<std::string>& sprites, size_t i) {
    static const std::string none;
    return i < sprites.size() ? sprites[i] : none;
}

// Null when the list is too short, the entry is empty or the node lacks the component, so callers
// need one test.
template <class T>
T* ComponentAt(const std::vector<engine::NodeRef>& nodes, size_t i) {
    return i < nodes.size() && nodes[i] ? nodes[i]->GetComponent<T>() : nullptr;
}

void SetParentActive(const engine::Component* c, bool on) {
    if (engine::Node* parent = c ? c->node().Parent() : nullptr) parent->SetActive(on);
}

// The panel's room for the gift button; the panel closes the gap while the button is hidden.
constexpr float kGiftRow = 180;

}  // namespace

// CurrentLevel is set before the screen is built because Start reads it. Without a UI root the
// level is left as it was.
StartLayer* StartLayer::Open(int level) {
    engine::Node* root = core::GameGlobals::UIRoot.Get();
    if (!root) {
        core::GameLog::Error("StartLayer: no UI root to open under");
        return nullptr;
    }
    core::GameGlobals::CurrentLevel = level;
    engine::Node* n = engine::Engine::Current().Resources().Instantiate(kPath, root);
    return n ? n->GetComponent<StartLayer>() : nullptr;
}

void StartLayer::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("closeBtn", closeBtn);
    b("playBtn", playBtn);
    b("playBtn2", playBtn2);
    b("videoBtn", videoBtn);
    b("lvTxt", lvTxt);
    b("m_targetBox", m_targetBox);
    b("m_targetText", m_targetText);
    b("toolBgs", toolBgs);
    b("toolBgSp", toolBgSp);
    b("addSp", addSp);
    b("toolLockSp", toolLockSp);
    b("coinBgSpr", coinBgSpr);
}

// Negative time counts as zero. 90 gives "01:30", exactly 3600 still gives "60:00", and 3661 gives
// "01:01:01". Hours are not wrapped into days.
std::string StartLayer::LimitText(int64_t seconds) {
    const long long s = seconds > 0 ? seconds : 0;
    char buf[48];
    if (s > 3600)
        std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    else
        std::snprintf(buf, sizeof buf, "%02lld:%02lld", s / 60, s % 60);
    return buf;
}

namespace {

// The listener holds a Ref and tests it on each click, so a click that comes after the screen is
// gone does nothing. A null button is skipped.
void Bind(const engine::Ref<StartLayer>& self, engine::Button* btn, void (StartLayer::*fn)()) {
    if (btn)
        btn->onClick.AddListener([self, fn] {
            if (self.Alive()) (self.Get()->*fn)();
        });
}

}  // namespace

// ShowTargets must follow the two calls before it: on a coin level it overrides the play buttons
// and the panel height they have set.
void StartLayer::Start() {
    Bind(engine::Ref<StartLayer>(this), closeBtn.Get(), &StartLayer::OnCloseEvent);
    SetUpPlayButtons();
    InitGiftButton();
    ShowTargets();
    InitTool();
    ShowBalloonRaceBanner();
}

void StartLayer::InitGiftButton() {
    const int level = core::GameGlobals::CurrentLevel;
    const int openWin = core::GameConfig::Instance().OpenWinLevel;
    engine::Node* panel = bg.Get();
    engine::Node* gift = panel ? panel->Find("MerrowGift") : nullptr;
    giftButton = gift;
    if (gift) Bind(engine::Ref<StartLayer>(this), gift->GetComponent<engine::Button>(),
                   &StartLayer::OnGiftClick);
    if (level < openWin) {
        if (engine::Node* targets = panel ? panel->Find("targets") : nullptr)
            targets->SetActive(true);
        // The height is taken off only when this call hides the button; a gift that was already
        // hidden costs the panel nothing.
        if (gift && gift->ActiveSelf()) {
            gift->SetActive(false);
            panel->size.y -= kGiftRow;
        }
        return;
    }
    auto& prefs = engine::Engine::Current().prefs;
    // The key is stored as soon as the guide is scheduled, so opening the same level again does
    // not schedule it twice.
    if (level == openWin && !prefs.Has(kGuideLv32)) {
        prefs.SetInt(kGuideLv32, 1);
        engine::Engine::Current().scheduler.After(this, 0.2, [this] { ShowWinStreakGuide(); });
    }
}

void StartLayer::SetUpPlayButtons() {
    engine::Ref<StartLayer> self(this);
    auto bind = [self](engine::Button* btn, void (StartLayer::*fn)()) { Bind(self, btn, fn); };
    bind(playBtn.Get(), &StartLayer::OnPlayEvent);

    const int level = core::GameGlobals::CurrentLevel;
    // From this level on, the single play button gives way to a pair: playBtn2 for plain play and
    // videoBtn for play after a video. Their parents are switched, so whatever is grouped with
    // each button goes with it.
    if (level >= core::GameConfig::Instance().FreeCoinLevel) {
        SetParentActive(playBtn.Get(), false);
        SetParentActive(playBtn2.Get(), true);
        SetParentActive(videoBtn.Get(), true);
        if (videoBtn) {
            videoBtn->completeAction.AddListener([self] {
                if (self.Alive()) self->VideoSuccess();
            });
            // The checks for a life come before a video is asked for.
            if (auto* own = videoBtn->node().GetComponent<engine::Button>()) {
                // Removing the listeners bound so far leaves OnVideoEvent in charge of the click.
                // It calls the video button's OnClickEvent itself once CanStart agrees, and
                // completeAction then leads to VideoSuccess.
                own->onClick.RemoveAllListeners();
                bind(own, &StartLayer::OnVideoEvent);
            }
        }
        bind(playBtn2.Get(), &StartLayer::OnPlayEvent);
    }
    if (lvTxt) lvTxt->text = "Level " + std::to_string(level);
}

void StartLayer::OnDestroy() {
    // A bar still lifted above the guide's mask is not under this screen any more.
    if (engine::Node* bar = liftedToolBar_.Get(); bar && !bar->IsDescendantOf(&node()))
        bar->Destroy();
    // Undoes the registrations made in InitTool; the event center is a singleton and outlives this
    // screen.
    auto& center = core::EventCenter::Instance();
    center.RemoveListener(core::events::BuyToolAction, this, &StartLayer::OnBuyTool);
    center.RemoveListener(core::events::ChangeCoin, this, &StartLayer::OnCoinChanged);
    BaseUI::OnDestroy();
}

// Only the first goal decides. A level without data or without goals is no coin level.
bool StartLayer::IsCoinLevel() const {
    const level::MapData* data =
        level::LevelDataStore::Instance().GetMapData(core::GameGlobals::CurrentLevel);
    return data && !data->targets.empty() && data->targets.front().type == kCoinLevelGoal;
}

void StartLayer::ShowTargets() {
    const level::MapData* data =
        level::LevelDataStore::Instance().GetMapData(core::GameGlobals::CurrentLevel);
    if (!data) {
        core::GameLog::Error("StartLayer: level " +
                             std::to_string(core::GameGlobals::CurrentLevel) +
                             " has no level file; no goals shown");
        return;
    }
    // The shorter list sets the limit, so goals beyond the available boxes are not drawn.
    const size_t n = std::min(data->targets.size(), m_targetBox.size());
    for (size_t i = 0; i < n; ++i) {
        const level::Target& goal = data->targets[i];
        engine::Node* box = m_targetBox[i].Get();
        if (!box) continue;
        if (auto* image = box->GetComponent<engine::Image>())
            image->sprite = "target/" + std::to_string(goal.type);
        if (auto* text = ComponentAt<engine::Text>(m_targetText, i))
            text->text = std::to_string(goal.num);
        box->SetActive(true);
        if (n == 1) box->localScale = engine::Vec3::All(1.15f);
        if (n == 2) box->localScale = engine::Vec3::All(1.08f);
    }
    if (!m_targetBox.empty() && m_targetBox[0] && m_targetBox[0]->Parent()) {
        if (auto* grid = m_targetBox[0]->Parent()->GetComponent<engine::GridLayout>()) {
            // Fewer goals stand further apart: one gives a spacing of 45, two give 30, four give
            // 0.
            grid->spacing = {60 - 15 * static_cast<float>(data->targets.size()), 0};
            grid->Layout();
        }
    }
    // A coin level has its own panel: goals, gift and booster bar are hidden, and the height is
    // set outright, whatever InitGiftButton took off. The single play button returns even past
    // FreeCoinLevel, so there is no video entry here.
    if (!IsCoinLevel()) return;
    engine::Node* panel = bg.Get();
    if (!panel) return;
    for (const char* name : {"targets", "MerrowGift", "tools"})
        if (engine::Node* part = panel->Find(name)) part->SetActive(false);
    if (engine::Node* first = panel->Child(0)) first->SetActive(true);
    if (auto* image = panel->GetComponent<engine::Image>()) image->sprite = coinBgSpr;
    panel->size.y = kCoinBgHeight;
    SetParentActive(playBtn.Get(), true);
    SetParentActive(playBtn2.Get(), false);
    SetParentActive(videoBtn.Get(), false);
}

// Looks the parts up by child path on each call and keeps nothing. A part the slot lacks is left
// unset, which is why callers test every member before use.
StartLayer::Slot StartLayer::SlotAt(size_t i) const {
    Slot s;
    engine::Node* slot = i < toolBgs.size() ? toolBgs[i].Get() : nullptr;
    if (!slot) return s;
    s.bg = slot->GetComponent<engine::Image>();
    s.button = slot->GetComponent<engine::Button>();
    auto find = [slot](const char* path) { return slot->Find(path); };
    if (engine::Node* n = find("icon")) s.icon = n->GetComponent<engine::Image>();
    if (engine::Node* n = find("dot")) s.dot = n->GetComponent<engine::Image>();
    if (engine::Node* n = find("dot/num")) s.count = n->GetComponent<engine::Text>();
    s.limitBadge = find("limitBg");
    if (engine::Node* n = find("limitBg/Text")) s.limitText = n->GetComponent<engine::Text>();
    return s;
}

void StartLayer::InitTool() {
    auto& center = core::EventCenter::Instance();
    center.AddListener(core::events::BuyToolAction, this, &StartLayer::OnBuyTool);
    center.AddListener(core::events::ChangeCoin, this, &StartLayer::OnCoinChanged);

    auto& save = core::SaveManager::Instance();
    auto& prefs = engine::Engine::Current().prefs;
    const int level = core::GameGlobals::CurrentLevel;
    // The gift comes before the slots are drawn, so their counts already include it. The stored
    // key keeps a later visit from giving it again.
    if (level == 7 && !prefs.Has(kGuideLv7)) {
        // The slots unlock here, so the first visit brings three of each to try.
        prefs.SetInt(kGuideLv7, 1);
        for (auto kind : {core::ItemType::Rocket, core::ItemType::TNT, core::ItemType::Lightball})
            save.AddBooster(kind, 3);
        save.RequestSave();
        engine::Engine::Current().scheduler.After(this, 0.3, [this] { ShowToolGuide(); });
    }

    auto& wallet = save.GetWalletData();
    // These point into the save's own wallet rather than at copies, so the unlock and expiry flags
    // written through them change the save data, and a count changed there is seen here.
    boosters = {&wallet.tool_bring_1, &wallet.tool_bring_2, &wallet.tool_bring_3};
    engine::Ref<StartLayer> self(this);
    // The first pass clears every choice and settles the flags; the second draws from them. They
    // stay apart because the second may choose a slot through OnToolClick, which needs `selected`
    // reset and expired periods already ended.
    for (size_t i = 0; i < kSlots; ++i) {
        core::GameGlobals::BroughtBoosters[i] = false;
        selected[i] = false;
        const Slot s = SlotAt(i);
        if (s.button)
            s.button->onClick.AddListener([self, i] {
                if (self.Alive()) self->OnToolClick(static_cast<int>(i));
            });
        core::Booster& b = *boosters[i];
        // Only ever switches the flag on: a booster once unlocked stays so when a lower level is
        // opened.
        if (level >= UnlockLevels[i]) b.isUnLock = true;
        if (s.limitBadge) s.limitBadge->SetActive(false);
        if (b.isUnLock && CountUnlimited(i)) {
            ShowLimit(i);
            StartLimitTick();
        }
    }
    for (size_t i = 0; i < kSlots; ++i) {
        const Slot s = SlotAt(i);
        const core::Booster& b = *boosters[i];
        if (b.isUnLock) {
            if (s.dot && b.num <= 0) s.dot->sprite = At(addSp, 2);
            if (s.count) s.count->text = b.num <= 0 ? "" : std::to_string(b.num);
            // A running unlimited booster costs nothing to bring, so it is chosen at once.
            if (b.isUnlimit) OnToolClick(static_cast<int>(i));
        } else {
            if (s.button) s.button->interactable = false;
            if (s.icon) s.icon->sprite = At(toolLockSp, 0);
            if (s.count) s.count->node().SetActive(false);
            if (s.dot) s.dot->node().SetActive(false);
        }
    }
}

// More than a test: it ends a period with less than one second left and otherwise refreshes
// limitSeconds, which ShowLimit and the tick rely on. Call it before either.
bool StartLayer::CountUnlimited(size_t i) {
    core::Booster& b = *boosters[i];
    if (!b.isUnlimit) return false;
    const int64_t left = b.UnlimitedSecondsLeft(core::Date::Now());
    if (left < 1) {
        b.isUnlimit = false;
        return false;
    }
    limitSeconds[i] = left;
    return true;
}

void StartLayer::ShowLimit(size_t i) {
    const Slot s = SlotAt(i);
    if (s.limitBadge) s.limitBadge->SetActive(true);
    if (s.limitText) s.limitText->text = LimitText(limitSeconds[i]);
}

// One timer serves all slots. A second one would take two seconds off every slot per second, hence
// the flag.
void StartLayer::StartLimitTick() {
    if (tickStarted) return;
    tickStarted = true;
    limitTick_ = engine::Engine::Current().scheduler.Every(
        this, 1, [this] { UpdateLimitTime(); }, 0);
}

void StartLayer::UpdateLimitTime() {
    for (size_t i = 0; i < kSlots; ++i) {
        core::Booster* b = boosters[i];
        if (!b || !b->isUnlimit) continue;
        // Counts down from the value CountUnlimited stored instead of asking the clock again. From
        // 2 the next tick shows "00:01", and the one after ends the period.
        limitSeconds[i] -= 1;
        const Slot s = SlotAt(i);
        if (limitSeconds[i] > 0) {
            if (s.limitText) s.limitText->text = LimitText(limitSeconds[i]);
            continue;
        }
        // The period is over; the slot stays chosen for this level.
        if (s.limitBadge) s.limitBadge->SetActive(false);
        if (s.dot) s.dot->node().SetActive(true);
        b->isUnlimit = false;
    }
}

// `selected` and BroughtBoosters must agree, so both are written here and nowhere else after
// InitTool has cleared them. The count is hidden while the slot is chosen.
void StartLayer::Choose(size_t i, bool on) {
    const Slot s = SlotAt(i);
    selected[i] = on;
    core::GameGlobals::BroughtBoosters[i] = on;
    if (s.bg) s.bg->sprite = At(toolBgSp, on ? 1 : 0);
    if (s.dot) s.dot->sprite = At(addSp, on ? 1 : 0);
    if (s.count) s.count->node().SetActive(!on);
}

void StartLayer::OnToolClick(int slot) {
    // The first tap on a slot ends the booster guide.
    if (GuideShown()) {
        guide->node().Destroy();
        RestoreToolBar();
    }
    if (slot < 0 || slot >= static_cast<int>(kSlots) || !boosters[slot]) return;
    core::GameLog::Log("OnToolClick " + std::to_string(slot));
    const size_t i = static_cast<size_t>(slot);
    core::Booster& b = *boosters[i];
    if (!b.isUnLock) return;
    // With stock or a running period a tap toggles the choice, except that an unlimited booster
    // cannot be put back. With neither, it falls through to the screen that sells boosters.
    if (b.num != 0 || b.isUnlimit) {
        if (!selected[i]) {
            Choose(i, true);
            PlayButton();
            if (b.isUnlimit) {
                const Slot s = SlotAt(i);
                // Must follow Choose, which has just set the plain chosen sprite on the same dot.
                if (s.dot) s.dot->sprite = At(addSp, 3);
                if (s.count) s.count->text.clear();
            }
        } else if (!b.isUnlimit) {
            Choose(i, false);
            PlayButton();
        }
        return;
    }
    core::BaseUI::OpenOver(kBoosterLayer, &node());
    PlayButton();
}

void StartLayer::OnBuyTool(const std::any& arg) {
    // The pointer form of any_cast gives null for another payload type, so such an event is
    // ignored instead of throwing.
    const int* slot = std::any_cast<int>(&arg);
    if (!slot) return;
    core::GameLog::Log("index " + std::to_string(*slot));
    // The in-level tools are bought elsewhere.
    if (*slot < 0 || *slot >= static_cast<int>(kSlots) || !boosters[*slot]) return;
    const size_t i = static_cast<size_t>(*slot);
    Choose(i, true);
    const Slot s = SlotAt(i);
    // Choose has just hidden this count; the text is renewed so that the right number appears if
    // the slot is put back.
    if (s.count) s.count->text = std::to_string(boosters[i]->num);
    core::AudioManager::Instance().PlaySound("props_select");
}

// An unlimited period may have begun while the screen was open. A slot already chosen is
// unaffected by the extra OnToolClick, since unlimited slots do not toggle off; its time label is
// renewed.
void StartLayer::OnCoinChanged(const std::any&) {
    for (size_t i = 0; i < kSlots; ++i) {
        if (!boosters[i] || !boosters[i]->isUnLock || !CountUnlimited(i)) continue;
        OnToolClick(static_cast<int>(i));
        ShowLimit(i);
        StartLimitTick();
    }
}

// The level limit is tested first, so a player past the last level is told that even with no lives
// left. Each refusal opens its own pop-up.
bool StartLayer::CanStart() {
    if (core::GameGlobals::CurrentLevel > core::GameConfig::Instance().MaxLevel) {
        core::BaseUI::OpenOver(kComingSoon, &node());
        return false;
    }
    if (core::LivesManager::Instance().HasNoLives()) {
        core::BaseUI::OpenOver(kMoreLives, &node());
        return false;
    }
    return true;
}

void StartLayer::OnPlayEvent() {
    PlayButton();
    if (entering_ || !CanStart()) return;
    // The life is spent before EnterLevel because that is where the save is requested.
    core::LivesManager::Instance().UseLives(1);
    EnterLevel();
}

// No life is spent here: a video that is not completed costs nothing, as VideoSuccess does the
// spending.
void StartLayer::OnVideoEvent() {
    PlayButton();
    if (entering_ || !CanStart()) return;
    if (videoBtn) videoBtn->OnClickEvent();
}

void StartLayer::VideoSuccess() {
    if (entering_) return;
    core::LivesManager::Instance().UseLives(1);
    EnterLevel();
    core::GameGlobals::BoosterByVideo = true;
    platform::AnalyticsFacade::TrackEvent("video_bringBoosts", "level",
                                          core::GameGlobals::CurrentLevel);
}

void StartLayer::EnterLevel() {
    // A second tap before the scene changes spends nothing more.
    entering_ = true;
    // The life spent is in the save even if the level never loads.
    core::SaveManager::Instance().RequestSave();
    // Read once, at entry: a period with a few seconds left still counts as active.
    core::GameGlobals::DoubleRewardActive =
        core::SaveManager::Instance().GetWalletData().tool_double_reward.IsUnlimitedAt(
            core::Date::Now());
    // Placed beside this screen rather than under it, so it does not depend on this node staying
    // alive.
    engine::Node* loading =
        engine::Engine::Current().Resources().Instantiate(kLoading, node().Parent());
    if (auto* layer = loading ? loading->GetComponent<core::LoadingLayer>() : nullptr)
        layer->EnterGame();
}

bool StartLayer::GuideShown() const {
    return guide.Alive() && guide->Shown();
}

// Null when there is no panel or the mask lacks its GuideCtrl. An earlier guide is removed
// together with its lifted bar, which would otherwise stay outside the panel.
level::GuideCtrl* StartLayer::CreateGuide() {
    engine::Node* panel = bg.Get();
    if (!panel) return nullptr;
    // One guide at a time.
    if (guide.Alive()) {
        guide->node().Destroy();
        RestoreToolBar();
    }
    engine::Node* n = engine::Engine::Current().Resources().Instantiate(kGuideMask, panel);
    auto* ctrl = n ? n->GetComponent<level::GuideCtrl>() : nullptr;
    if (!ctrl) {
        core::GameLog::Error(std::string("StartLayer: ") + kGuideMask + " has no GuideCtrl");
        // Without its controller nothing would ever close the mask, so it is taken down at once.
        if (n) n->Destroy();
        return nullptr;
    }
    guide = ctrl;
    return ctrl;
}

void StartLayer::ShowToolGuide() {
    engine::Node* bar = !toolBgs.empty() && toolBgs[0] ? toolBgs[0]->Parent() : nullptr;
    engine::Node* root = core::GameGlobals::UIRoot.Get();
    // Nothing to show on a coin level, whose panel has no bar.
    if (!bar || !bar->ActiveInHierarchy() || !root) return;
    level::GuideCtrl* ctrl = CreateGuide();
    if (!ctrl) return;
    engine::Ref<StartLayer> self(this);
    // The bar goes back by either route: this callback, or the first slot tap in OnToolClick.
    ctrl->SetTxt(kToolGuideText, [self] {
        if (self.Alive()) self->RestoreToolBar();
    });
    ctrl->Show(true, {0, kToolGuideFrameY, 0});
    // Above the mask, where its slots take the first tap.
    toolBarLift_.Lift(bar, root);
    // Remembered because the bar now hangs under the UI root, where destroying this screen would
    // not reach it; OnDestroy uses this to remove it.
    liftedToolBar_ = bar;
}

// Clearing the reference tells OnDestroy that no bar is left outside the screen.
void StartLayer::RestoreToolBar() {
    toolBarLift_.RestoreAll();
    liftedToolBar_ = {};
}

// Scheduled with a delay, so the gift is tested again: on a coin level ShowTargets has hidden it
// by now, and no guide is made.
void StartLayer::ShowWinStreakGuide() {
    engine::Node* gift = giftButton.Get();
    if (!gift || !gift->ActiveInHierarchy()) return;
    level::GuideCtrl* ctrl = CreateGuide();
    if (!ctrl) return;
    engine::Ref<StartLayer> self(this);
    ctrl->ShowNoFrame([self] {
        if (self.Alive()) self->OnGiftClick();
    });
    // The holes' space.
    engine::Node& holes = ctrl->m_maskRoot ? *ctrl->m_maskRoot : ctrl->node();
    // The gift and the mask root have different local spaces, so the position goes through world
    // space to reach the holes' own.
    const engine::Vec3 world = gift->WorldPosition();
    const engine::Vec2 at = holes.WorldToLocal({world.x, world.y});
    ctrl->AddCeilRectAndClick({at.x, at.y, 0}, {kGiftHoleW, kGiftHoleH});
    // The arrow, drawn pointing up, under the hole.
    const engine::Vec2 arrow =
        holes.LocalToWorld({at.x, at.y - kGiftHoleH / 2 - kGuideArrowGap});
    ctrl->SetJiantou({arrow.x, arrow.y, 0});
}

void StartLayer::OnGiftClick() {
    PlayButton();
    core::BaseUI::OpenOver(kGiftLayer, &node());
}

// RaceBanner is an optional hook. When it is unset or returns null, the panel keeps its place; it
// is raised only to make room for a banner.
void StartLayer::ShowBalloonRaceBanner() {
    engine::Node* banner = RaceBanner ? RaceBanner(&node()) : nullptr;
    if (!banner) return;
    // Behind the panel.
    if (banner->Parent() != &node()) banner->SetParent(&node());
    banner->SetSiblingIndex(0);
    if (engine::Node* panel = bg.Get()) panel->localPosition.y += kRaceBannerLift * scale;
}

}  // namespace screens
