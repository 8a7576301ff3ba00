/*
 * Drives the map scene: it publishes the scene's nodes and level in GameGlobals, creates the
 * feature buttons and plays what the last level earned. Awake sets the roots that Open relies on;
 * Start binds buttons and events and waits for the loading layer. OnLoadingHidden then measures
 * the flight targets, adds the buttons and chooses between the win return and the plain entry
 * events. The win return is a coroutine that uses up pending values in GameGlobals and
 * core::events while returning_ blocks taps. Rewards that arrive as events share its flight
 * routines.
 */
#include "screens/MainControl.h"

#include <iterator>

#include "core/EventRules.h"
#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/EventsLink.h"
#include "core/GameConfig.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/LivesManager.h"
#include "core/LoadingLayer.h"
#include "core/PopCondition.h"
#include "core/SaveManager.h"
#include "core/TeamsLink.h"
#include "core/UIPopManager.h"
#include "core/UiTools.h"
#include "core/VideoDataManager.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiTween.h"
#include "level/GameControl.h"
#include "platform/RemoteConfigData.h"
#include "screens/MapRules.h"
#include "screens/RewardItem.h"
#include "screens/ShopLayer.h"
#include "screens/StartLayer.h"

namespace screens {

namespace tween = engine::tween;

namespace {

using core::GameGlobals;
using Kind = core::UIPopManager::PopupKind;

// Set while the way back from a refused level is under way; the map's start takes it.
std::string& PendingToast() {
    // A function-local static outlives the scene load that lies between the handler writing the
    // text and the Start showing it.
    static std::string text;
    return text;
}

engine::Engine& E() {
    return engine::Engine::Current();
}

void PopEvent(core::PopCondition c) {
    core::EventCenter::Instance().Dispatch(core::events::ui_pop_event, c);
}

void SetText(engine::Node* n, const std::string& text) {
    if (!n) return;
    if (auto* t = n->GetComponentInChildren<engine::Text>(true)) t->text = text;
}

// The picture of a good on a reward cell, by ItemType; boosters 1 to 7, then coins.
std::string RewardIcon(core::ItemType type) {
    static constexpr const char* kIcons[] = {"Reward/tool1", "Reward/tool2", "Reward/tool3",
                                             "Reward/tool4", "Reward/tool5", "Reward/tool6",
                                             "Reward/tool7", "ui/coin"};
    // The enum value minus one is the index: 4 gives index 3, Reward/tool4. Values outside the
    // table fall back to the coin.
    const int i = static_cast<int>(type) - 1;
    return i >= 0 && i < static_cast<int>(std::size(kIcons)) ? kIcons[i] : "ui/coin";
}

// Where the i-th of the ten coins starts: spread over x -40..40, y -120..-80 without drawing
// from the game's generator, whose draws belong to the boards.
engine::Vec3 CoinStart(int i) {
    // Multiplying by 7 and by 3 modulo 10 visits each tenth once, in different orders, so no two
    // of ten coins share a spot. For i = 1 the factors are 7/9 and 3/9, about x 22 and y -107.
    // From i = 10 on the positions repeat.
    const float fx = static_cast<float>((i * 7) % 10) / 9.f;
    const float fy = static_cast<float>((i * 3) % 10) / 9.f;
    return {-40 + 80 * fx, -120 + 40 * fy, 0};
}

}  // namespace

std::string MainControl::RefusedToastText(int level) {
    return "Level " + std::to_string(level) + " could not be opened.";
}

void MainControl::InstallLevelRefusedToast() {
    level::GameControl::SetLevelRefusedHandler([](int level, const std::string&) {
        auto& scenes = E().scenes;
        if (!scenes.Has(kScene)) return;
        // The text is stored before the load so that the new map's Start finds it. Without a map
        // scene nothing is stored, and no stale toast can turn up later.
        PendingToast() = RefusedToastText(level);
        scenes.Load(kScene);
    });
}

void MainControl::Fields(engine::FieldBinder& b) {
    b("m_canvasRoot", m_canvasRoot);
    b("m_startBtn", m_startBtn);
    b("m_levelText", m_levelText);
    b("m_topPanel", m_topPanel);
    b("m_bottomPanel", m_bottomPanel);
    b("m_goldPanel", m_goldPanel);
    b("m_bookPanel", m_bookPanel);
    b("m_rightPanel", m_rightPanel);
    b("m_leftPanel", m_leftPanel);
    b("m_coinBtn", m_coinBtn);
    b("m_livesBtn", m_livesBtn);
    b("m_areaPage", m_areaPage);
    b("m_broadPage", m_broadPage);
    b("m_mainPage", m_mainPage);
    b("m_teamPage", m_teamPage);
    b("m_settingPage", m_settingPage);
    b("m_touchPanel", m_touchPanel);
}

void MainControl::Awake() {
    if (!m_canvasRoot) m_canvasRoot = &node();
    // The roots are set in Awake because Start already opens the loading layer through UIRoot.
    // CurrentLevel is likewise read from the wallet before SetBackground, which picks the picture
    // by it.
    GameGlobals::UIRoot = node().Find("UIRoot");
    GameGlobals::UIRoot2 = node().Find("UIRoot2");
    GameGlobals::TouchPanel = m_touchPanel;
    GameGlobals::InLevelScene = false;
    FitScreen();
    GameGlobals::CurrentLevel = core::SaveManager::Instance().GetWalletData().curLevel;
    if (m_levelText) m_levelText->text = "Level " + std::to_string(GameGlobals::CurrentLevel);
    SetBackground();
}

void MainControl::FitScreen() {
    const engine::Screen& screen = E().screen;
    const float w = static_cast<float>(screen.Width()), h = static_cast<float>(screen.Height());
    // r is the screen's aspect ratio relative to 720 x 1280. A 720 x 1560 screen gives about 0.82,
    // a 900 x 1280 one 1.25.
    const float r = w * 1280 / (h * 720);
    engine::Node* bg = m_mainPage ? m_mainPage->Find("bg") : nullptr;
    if (w / h < 0.5625f) {
        for (const engine::NodeRef& n : {m_areaPage, m_broadPage, m_mainPage, m_teamPage,
                                         m_settingPage, m_bottomPanel, m_goldPanel})
            if (n) n->localScale = {r, r, 1};
        // bg is a child of the main page just scaled by r, so 1/r cancels that and the background
        // keeps its full size: 0.82 times 1.22 is 1.
        if (bg) bg->localScale = {1 / r, 1 / r, 1};
    } else if (bg) {
        // On a wider screen the pages keep their scale and only the background grows, by the same
        // factor as the extra width.
        bg->localScale = {r, r, 1};
    }
}

void MainControl::SetBackground() {
    engine::Node* bg = m_mainPage ? m_mainPage->Find("bg") : nullptr;
    auto* image = bg ? bg->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    const std::string sprite = MapBackgroundSprite(
        GameGlobals::CurrentLevel, platform::RemoteConfigData::Instance().BgImageIndexes);
    // An empty name leaves the picture the image already has.
    if (!sprite.empty()) image->sprite = sprite;
}

void MainControl::Start() {
    if (!PendingToast().empty()) {
        core::UiTools::ShowToast(PendingToast());
        // Cleared once shown, so the next visit to the map does not repeat it.
        PendingToast().clear();
    }
    engine::Ref<MainControl> self(this);
    // The listener holds a Ref and checks it at the click, because the button may call it after
    // this component is gone.
    auto bind = [self](engine::Ref<engine::Button>& btn, void (MainControl::*fn)()) {
        if (btn)
            btn->onClick.AddListener([self, fn] {
                if (self.Alive()) (self.Get()->*fn)();
            });
    };
    bind(m_startBtn, &MainControl::OnStartClick);
    bind(m_coinBtn, &MainControl::OnCoinClick);
    bind(m_livesBtn, &MainControl::OnLivesClick);
    auto& center = core::EventCenter::Instance();
    center.AddListener(core::events::OnGetReward, this, &MainControl::OnGetReward);
    center.AddListener(core::events::FlyLives, this, &MainControl::OnFlyLives);
    center.AddListener(core::events::StartButtonAction, this, &MainControl::ButtonAction);

    // CreateBookPanel and CreateTeamPage are optional hooks; an unset one leaves its panel as it
    // is. They run before the loading layer hides, as the win return may need the collection
    // panel's content.
    if (CreateBookPanel && m_bookPanel) CreateBookPanel(m_bookPanel.Get());
    if (CreateTeamPage && m_teamPage) CreateTeamPage(m_teamPage.Get());

    engine::Node* loading = Open("UI/layer/LoadingLayer");
    // OnLoadingHidden must run exactly once on either path: as the callback of Hide, or directly
    // when the layer could not be created. Without it there would be no feature buttons, flights
    // or entry events.
    if (auto* layer = loading ? loading->GetComponent<core::LoadingLayer>() : nullptr)
        layer->Hide([self] {
            if (self.Alive()) self->OnLoadingHidden();
        });
    else
        OnLoadingHidden();
}

void MainControl::OnDestroy() {
    // These removals mirror the AddListener calls in Start, which registered this object by
    // pointer. An event added there needs its line here too.
    auto& center = core::EventCenter::Instance();
    center.RemoveListener(core::events::OnGetReward, this, &MainControl::OnGetReward);
    center.RemoveListener(core::events::FlyLives, this, &MainControl::OnFlyLives);
    center.RemoveListener(core::events::StartButtonAction, this, &MainControl::ButtonAction);
}

engine::Node* MainControl::Open(const std::string& path, engine::Node* parent) {
    // No parent means UIRoot. The result is null when that is missing as well, so callers that use
    // the node check it first.
    if (!parent) parent = GameGlobals::UIRoot.Get();
    if (!parent) return nullptr;
    return E().Resources().Instantiate(path, parent);
}

void MainControl::StoreFlyTargets() {
    // The targets are world positions because the flying objects live under other parents than the
    // bars they head for. A missing node leaves the previous target in place.
    if (m_topPanel) {
        if (engine::Node* coin = m_topPanel->Find("coinBar/Image"))
            GameGlobals::CoinFlyTarget = coin->WorldPosition();
        if (engine::Node* heart = m_topPanel->Find("lifeBar/heartImage"))
            GameGlobals::LifeFlyTarget = heart->WorldPosition();
    }
    if (engine::Node* tab = m_bottomPanel ? m_bottomPanel->Child(2) : nullptr)
        GameGlobals::TabFlyTarget = tab->WorldPosition();
    if (m_startBtn) GameGlobals::StartButtonPos = m_startBtn->node().WorldPosition();
}

void MainControl::OnLoadingHidden() {
    // The order matters: the flights of the win return read the stored targets, and FlyApples
    // looks for the CarnieRewardBtn that CreateFeatureButtons adds.
    StoreFlyTargets();
    CreateFeatureButtons();
    if (GameGlobals::ReturnFromWin) {
        // The pop-up is queued before the routine starts, so it is already in the list when the
        // game_win event goes out at the end.
        if (GameGlobals::CurrentLevel == 23)
            core::UIPopManager::Instance().AddPopList(Kind::ChangeName);
        GameGlobals::ReturnFromWin = false;
        E().scheduler.Start(this, WinReturnRoutine());
    } else if (!GameGlobals::FirstEnterMain) {
        // Sent only when the map is entered neither from a win nor for the first time. A win
        // return sends game_win itself once its flights are over.
        PopEvent(core::PopCondition::game_back);
    }
    if (GameGlobals::FirstEnterMain) {
        PopEvent(core::PopCondition::login);
        // Cleared after both tests above; clearing it earlier would make the first entry count as
        // a game_back as well.
        GameGlobals::FirstEnterMain = false;
    }
    // Paid for but never granted (the app ended in between): granted now, on top.
    ShopLayer::GrantUnfinishedPurchases();
}

void MainControl::CreateFeatureButtons() {
    auto& save = core::SaveManager::Instance();
    auto& progress = save.GetGameProgress();
    auto& pops = core::UIPopManager::Instance();
    const core::Date now = core::Date::Now();
    const MapDay day = MapDayOf(GameGlobals::CurrentLevel, now, core::TeamsLink::UserTeamId() != 0,
                                save.GetWalletData().removeAds);
    const auto& remote = platform::RemoteConfigData::Instance();

    // The check reports through flags what it changed and wants queued; saving, the dot event and
    // the pop-up are left to this method.
    const DailyCheck daily =
        CheckDaily(day, progress, remote.DailyQuitLevel, GameGlobals::DailyQueued);
    if (daily.save) {
        save.RequestSave();
        // The left column drew its dot before the day moved on.
        core::EventCenter::Instance().Dispatch(core::events::UpdataDailyHot);
    }
    if (daily.queue) pops.AddPopList(Kind::Daily);

    FeatureButtons buttons = CheckFeatureButtons(day, progress, remote);
    if (buttons.raceWeekCheck && core::EventsLink::RaceWeekCheck(day.weekKey, buttons.race)) {
        // The race's reset comes after the apple chests' in the queue, as the checks run.
        auto at = buttons.popups.begin();
        // With the queue at CarnieReward, X the race goes in second; with X alone, or an empty
        // queue, it goes in first.
        if (!buttons.popups.empty() && buttons.popups.front() == Kind::CarnieReward) ++at;
        buttons.popups.insert(at, Kind::BalloonRace);
    }
    if (buttons.save) save.RequestSave();
    for (Kind kind : buttons.popups)
        pops.AddPopList(kind);

    if (day.level >= remote.RemoveAdPackStartLevel && !day.adsRemoved) {
        // The check reports through videoSave whether the pack data changed, so the video data is
        // written only then. The button shows while the window has a value.
        bool videoSave = false;
        auto& video = core::VideoDataManager::Instance().GetData();
        buttons.removeAds = RemoveAdsWindowLeft(video.noAdsPackData, now, videoSave).has_value();
        if (videoSave) core::VideoDataManager::Instance().Save();
    }

    engine::Node* left = m_leftPanel.Get();
    engine::Node* right = m_rightPanel.Get();
    // The table copies the flags as they stand here, so each check that can change one has to come
    // before it. Its order is also the creation order inside a column.
    const std::pair<bool, std::pair<const char*, engine::Node*>> created[] = {
        {buttons.carnie, {"UI/pack/CarnieRewardBtn", left}},
        {buttons.race, {"UI/balloonrace/BalloonRaceBtn", left}},
        {buttons.circlePack, {"UI/pack/CirclePackBtn", right}},
        {buttons.removeAds, {"UI/pack/RemoveAdsBtn", left}},
        {buttons.grandpaPack, {"UI/pack/GrandpaPackBtn", right}},
        {buttons.teamPack, {"UI/pack/TeamPackBtn", right}},
    };
    for (const auto& [shown, where] : created)
        if (shown && where.second) Open(where.first, where.second);
    // The columns are laid out once, after the last button has been added, so the positions are
    // current before the win return reads the apple target.
    for (engine::Node* column : {left, right})
        if (auto* layout = column ? column->GetComponent<engine::LayoutGroup>() : nullptr)
            layout->Layout();
}

void MainControl::OnStartClick() {
    if (returning_) return;
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    // The last level itself can still be opened: with MaxLevel 100, level 100 starts and level 101
    // shows ComingSoon.
    const bool beyondLast = core::GameConfig::Instance().MaxLevel < GameGlobals::CurrentLevel;
    if (beyondLast)
        Open("UI/layer/ComingSoon");
    else
        StartLayer::Open(core::SaveManager::Instance().GetWalletData().curLevel);
}

void MainControl::OnCoinClick() {
    if (returning_) return;
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    Open("UI/layer/ShopLayer");
}

void MainControl::OnLivesClick() {
    if (returning_) return;
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    // Full: the team-mates' lives when some wait to be claimed, else the notice.
    const bool full = core::LivesManager::Instance().IsFull();
    // CountUnusedHelps is an optional hook and is tested before the call; unset counts as no
    // waiting lives.
    const bool helps = core::TeamsLink::CountUnusedHelps && core::TeamsLink::CountUnusedHelps() > 0;
    Open(!full ? "UI/layer/MoreLives" : helps ? "team/FreeLives" : "UI/layer/FullLives");
}

void MainControl::ShowGloryPass() {
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    Open("UI/glorypass/GloryPass");
}

void MainControl::ButtonAction(const std::any&) {
    // The button's parent is scaled, not the button, up to 1.12 and back in 0.24 seconds
    // altogether. The payload is ignored, which lets the method serve both as event listener and
    // as a direct call.
    engine::Node* holder = m_startBtn ? m_startBtn->node().Parent() : nullptr;
    if (!holder) return;
    tween::NewSequence(holder)
        .Append(tween::Scale(holder, 1.12f, 0.12f))
        .Append(tween::Scale(holder, 1.f, 0.12f));
}

engine::Routine MainControl::WinReturnRoutine() {
    // Blocks the start, coin and lives buttons. Each way out of the return has to clear it again:
    // the early exit below and both branches of FinishWinReturn.
    returning_ = true;
    const int L = GameGlobals::CurrentLevel;
    if (GameGlobals::WinCoins > 0) {
        if (m_touchPanel) m_touchPanel->SetActive(true);
        E().scheduler.Start(this, CoinFlyRoutine(GameGlobals::WinCoins));
        // The flight received the amount by value, so the global can be cleared at once; this
        // keeps a later return from paying out the same animation again.
        GameGlobals::WinCoins = 0;
        co_await engine::Wait{kCoinFlightWait};
    }
    if (core::events::PendingAppleFlight > 0) {
        if (m_touchPanel) m_touchPanel->SetActive(true);
        // FlyApples only starts the tweens and returns, hence the explicit wait after it.
        FlyApples(core::events::PendingAppleFlight);
        core::events::PendingAppleFlight = 0;
        co_await engine::Wait{kAppleFlightWait};
    }
    // A negative index means that this level unlocks no booster, and the wait is skipped too.
    if (const int unlock = BoosterUnlockIndex(L); unlock >= 0) {
        co_await engine::Wait{kUnlockWait};
        engine::Node* screen = Open("UI/layer/UnlockBooster", GameGlobals::UIRoot2.Get());
        if (screen && InitUnlockBooster) InitUnlockBooster(screen, unlock);
    }
    // The won levels' experience rolls into the season's circle; a level-up queues the pass
    // screen first, which spends it.
    if (GameGlobals::GloryPassOpened && core::SaveManager::Instance().GetGloryData().getExp > 0) {
        core::EventCenter::Instance().Dispatch(core::events::AddProgress);
        co_await engine::Wait{1.3};
    }
    // A level that filled the round's last step leaves it inactive, yet its flight shows.
    if (!core::events::PendingBookFlight &&
        (!GameGlobals::BookActive || GameGlobals::BookPointsEarned < 0)) {
        // With no collection points to show, this exit does the closing steps itself: touch panel
        // down, rating check, returning_ cleared, and game_win last so that pop-ups meet an
        // unlocked map.
        co_await engine::Wait{kEndWait};
        if (m_touchPanel) m_touchPanel->SetActive(false);
        CheckRate();
        returning_ = false;
        PopEvent(core::PopCondition::game_win);
        co_return;
    }
    // The points are in the save already; the collection panel flies them in and hands the
    // sequence back when its steps have shown.
    engine::Node* panel = m_bookPanel.Get();
    if (core::events::PendingBookFlight && PlayBookPoints && panel && panel->ActiveInHierarchy()) {
        engine::Ref<MainControl> self(this);
        // From here the panel owns the sequence: returning_ stays set and the touch panel stays as
        // it is until the panel calls back. The callback checks the Ref since the map may be gone
        // by then.
        PlayBookPoints(panel, [self] {
            if (self.Alive()) self->FinishWinReturn();
        });
        // Reached right after the panel's hook returns, not after its animation, so the hook has
        // to take the amount during the call.
        GameGlobals::BookPointsEarned = 0;
        co_return;
    }
    GameGlobals::BookPointsEarned = 0;
    FinishWinReturn();
}

void MainControl::FinishWinReturn() {
    const int L = GameGlobals::CurrentLevel;
    // Shared ending of the ordinary case. The lock is released before game_win is sent, for the
    // same reason as in the routine's early exit.
    auto end = [this](bool rate) {
        if (m_touchPanel) m_touchPanel->SetActive(false);
        if (rate) CheckRate();
        returning_ = false;
        PopEvent(core::PopCondition::game_win);
    };
    if (L == core::GameConfig::Instance().OpenWinLevel) {
        engine::Ref<MainControl> self(this);
        // At this one level the start screen opens after 0.6 seconds in place of the rating check
        // and the game_win event. The lock holds until then, and winCount is set to 1 before the
        // screen is created.
        E().scheduler.After(this, 0.6, [self] {
            if (!self.Alive()) return;
            if (self->m_touchPanel) self->m_touchPanel->SetActive(false);
            core::SaveManager::Instance().GetSingleData().winCount = 1;
            self->returning_ = false;
            self->Open("UI/layer/StartLayer");
        });
    } else {
        // The season pass's crowns fly with the pass itself; its check and the pop-ups follow.
        end(L >= core::GameConfig::Instance().OpenGloryPass);
    }
}

void MainControl::CheckRate() {
    // Only queues the pop-up; it has to run before game_win is dispatched to be in the list by
    // then.
    if (RateDue(GameGlobals::CurrentLevel, E().prefs.Has("rate")))
        core::UIPopManager::Instance().AddPopList(Kind::Rate);
}

void MainControl::OnGetReward(const std::any& payload) {
    // The pointer form of any_cast gives null for another payload type instead of throwing. The
    // routine takes the row by value, because it runs on after the sender's payload may have
    // ended.
    const auto* config = std::any_cast<core::RewardConfig>(&payload);
    if (!config) return;
    // The sender granted the row, its lives included (SaveManager::GrantReward); the flight
    // only shows it.
    E().scheduler.Start(this, RewardFlyRoutine(*config));
}

void MainControl::OnFlyLives(const std::any& payload) {
    const auto* n = std::any_cast<int>(&payload);
    if (!n || *n <= 0) return;
    // Unlike OnGetReward this handler grants the lives itself. One life is added singly, a larger
    // number such as 5 fills them up, and the badge shows the number sent.
    if (*n == 1)
        core::LivesManager::Instance().AddLives(1);
    else
        core::LivesManager::Instance().FillLives();
    core::SaveManager::Instance().RequestSave();
    FlyLivesBadge(*n);
}

engine::Routine MainControl::RewardFlyRoutine(core::RewardConfig config) {
    if (config.coin > 0) {
        E().scheduler.Start(this, CoinFlyRoutine(config.coin));
        co_await engine::Wait{1.5};
    }
    if (config.lives > 0) {
        FlyLivesBadge(config.lives);
        co_await engine::Wait{0.7};
    }
    if (config.unlimitLife > 0) {
        FlyUnlimitedLives(config.unlimitLife);
        co_await engine::Wait{0.7};
    }
    if (config.list.empty()) co_return;
    engine::Node* layout = Open("Reward/rewardPos");
    const int c = static_cast<int>(config.list.size());
    const engine::Vec3 target = m_startBtn ? m_startBtn->node().WorldPosition() : engine::Vec3{};
    for (int i = 0; i < c; ++i) {
        const core::RewardStep& step = config.list[static_cast<size_t>(i)];
        // The number is negated for these steps, so a num of -30 shows as 30m. They get no cell,
        // yet i still counts them and their slot stays empty.
        if (step.type == core::ItemType::limitLife) {
            FlyUnlimitedLives(-step.num);
            continue;
        }
        engine::Node* cell = Open("Reward/rewardItem");
        if (!cell) continue;
        // Cells live under UIRoot and only borrow the slot's local position, so hiding the layout
        // at the end does not hide them.
        if (engine::Node* slot = layout ? layout->Child(static_cast<size_t>(i)) : nullptr)
            cell->localPosition = slot->localPosition;
        // The first way that applies fills the cell: the hook, the cell's own RewardItem, or just
        // a picture on its image.
        if (InitRewardCell)
            InitRewardCell(cell, step);
        else if (auto* item = cell->GetComponent<RewardItem>())
            item->InitStep(step);
        else if (auto* image = cell->GetComponent<engine::Image>())
            image->sprite = RewardIcon(step.type);
        core::UiTools::PopIn(cell, 0.1f * i, 0.9f);
        engine::Ref<MainControl> self(this);
        engine::NodeRef ref(cell);
        // The c term holds the jumps until the cells have begun to pop in, and the i term staggers
        // them. With three goods the jumps start at 0.5, 0.6 and 0.7 seconds.
        tween::Jump(cell, target, 2, 1, 0.6f)
            .SetDelay(0.1f * i + 0.1f * c + 0.2f)
            .OnComplete([self, ref, i] {
                if (ref) ref->Destroy();
                // Only the first cell pulses the start button, so a row of goods gives one pulse.
                if (self.Alive() && i == 0) self->ButtonAction();
            });
    }
    if (layout) layout->SetActive(false);
}

engine::Routine MainControl::CoinFlyRoutine(int n) {
    const engine::Vec3 target = GameGlobals::CoinFlyTarget;
    core::AudioManager::Instance().PlaySound("coin_appear");
    if (n <= 0) co_return;
    if (engine::Node* text = Open("game_prefabs/coinText")) {
        text->localPosition = {0, -120, 0};
        text->localScale = {0.4f, 0.4f, 1};
        SetText(text, "+" + std::to_string(n));
        auto* label = text->GetComponentInChildren<engine::Text>(true);
        if (label) label->color.a = 0;
        // The label rises for 1.5 seconds, fading in during the first half second and out during
        // the last. ChangeCoin is sent when it ends, while coins may still be in flight.
        auto seq = tween::NewSequence(text);
        seq.Insert(0, tween::Scale(text, 0.8f, 0.4f)).Insert(0, tween::LocalMoveY(text, 40, 1.5f));
        if (label)
            seq.Insert(0, tween::Fade(label, 1, 0.5f)).Insert(1, tween::Fade(label, 0, 0.5f));
        engine::NodeRef ref(text);
        seq.OnComplete([ref] {
            if (ref) ref->Destroy();
            core::EventCenter::Instance().Dispatch(core::events::ChangeCoin);
        });
    }
    for (int i = 0; i < kFlyingCoins; ++i) {
        if (engine::Node* coin = Open("game_prefabs/coin")) {
            coin->localPosition = CoinStart(i);
            auto* image = coin->GetComponent<engine::Image>();
            if (image) image->color.a = 0;
            auto seq = tween::NewSequence(coin);
            if (image) seq.Append(tween::Fade(image, 1, 0.1f));
            seq.Append(tween::Move(coin, target, 1).SetEase(engine::Ease::InBack));
            // Timed to the landing: after the 0.1 fade the move runs from 0.1 to 1.1, and the
            // shrink from 0.6 to 1.1.
            seq.Insert(0.6f, tween::Scale(coin, 0.8f, 0.5f));
            engine::NodeRef ref(coin);
            // Every third coin makes the collect effect, so of ten coins numbers 0, 3, 6 and 9 do.
            const bool collect = i % 3 == 0;
            engine::Ref<MainControl> self(this);
            seq.AppendCallback([self, collect, target] {
                if (!collect || !self.Alive()) return;
                if (engine::Node* fx = self->Open("game_prefabs/CoinCollect"))
                    fx->SetWorldPosition(target);
            });
            if (image) seq.Append(tween::Fade(image, 0, 0.1f));
            seq.OnComplete([ref] {
                if (ref) ref->Destroy();
            });
        }
        // Spaces the coins out; it is awaited even when a coin could not be created, so the rhythm
        // of the rest stays the same.
        co_await engine::Wait{kCoinSpacing};
    }
}

void MainControl::FlyApples(int n) {
    // The apples were banked at the win; each one that lands tells the button to refresh.
    engine::Node* left = m_leftPanel.Get();
    engine::Node* button = left ? left->Find("CarnieRewardBtn") : nullptr;
    // With no visible button there is nowhere to fly to, so one event for the whole batch replaces
    // the one per apple.
    if (!button || !button->ActiveInHierarchy()) {
        core::EventCenter::Instance().Dispatch(core::events::get_carnie_lv);
        return;
    }
    const engine::Vec3 target = button->WorldPosition();
    for (int i = 0; i < n; ++i) {
        engine::Node* apple = Open("game_prefabs/apple");
        if (!apple) {
            // An apple that cannot be created still sends its event, which keeps the count at n.
            core::EventCenter::Instance().Dispatch(core::events::get_carnie_lv);
            continue;
        }
        apple->localPosition = CoinStart(i);
        core::UiTools::PopIn(apple, 0.15f * i, 1);
        engine::NodeRef ref(apple);
        auto seq = tween::NewSequence(apple);
        // The jump and the shrink start together, 0.3 seconds after the apple's own delay: apple 2
        // leaves at 0.6 and lands at 1.3.
        seq.AppendInterval(0.3f + 0.15f * i)
            .Append(tween::Jump(apple, target, 80, 1, 0.7f))
            .Insert(0.3f + 0.15f * i, tween::Scale(apple, 0.6f, 0.7f));
        seq.OnComplete([ref] {
            if (ref) ref->Destroy();
            core::EventCenter::Instance().Dispatch(core::events::get_carnie_lv);
        });
    }
}

void MainControl::FlyLivesBadge(int n) {
    engine::Node* badge = Open("game_prefabs/livesobj");
    if (!badge) return;
    badge->localPosition = {0, -80, 0};
    SetText(badge, std::to_string(n));
    core::UiTools::PopIn(badge, 0, 1);
    engine::NodeRef ref(badge);
    auto seq = tween::NewSequence(badge);
    // The badge rests 0.4 seconds, then moves until 1.4; the shrink from 0.9 ends at the same
    // moment, before the fade.
    seq.AppendInterval(0.4f)
        .Append(tween::Move(badge, GameGlobals::LifeFlyTarget, 1).SetEase(engine::Ease::InBack))
        .Insert(0.9f, tween::Scale(badge, 0.8f, 0.5f));
    if (auto* image = badge->GetComponent<engine::Image>()) seq.Append(tween::Fade(image, 0, 0.1f));
    seq.OnComplete([ref] {
        if (ref) ref->Destroy();
    });
}

void MainControl::FlyUnlimitedLives(int minutes) {
    engine::Node* badge = Open("game_prefabs/unlimtLiveObj");
    if (!badge) return;
    badge->localPosition = {0, -80, 0};
    // Below an hour the label counts minutes, from 60 on whole hours: 45 reads 45m and 120 reads
    // 2h.
    SetText(badge,
            minutes < 60 ? std::to_string(minutes) + "m" : std::to_string(minutes / 60) + "h");
    core::UiTools::PopIn(badge, 0, 1.5f);
    engine::NodeRef ref(badge);
    auto seq = tween::NewSequence(badge);
    seq.AppendInterval(0.4f)
        .Append(tween::Move(badge, GameGlobals::LifeFlyTarget, 0.8f).SetEase(engine::Ease::InBack))
        .Insert(0.8f, tween::Scale(badge, 1.f, 0.4f));
    // The fade goes through a CanvasGroup, so picture and label vanish together; without one the
    // badge is destroyed on arrival.
    if (auto* group = badge->GetComponent<engine::CanvasGroup>())
        seq.Append(tween::Fade(group, 0, 0.1f));
    seq.OnComplete([ref] {
        if (ref) ref->Destroy();
    });
}

}  // namespace screens
