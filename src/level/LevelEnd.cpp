/*
 * Decides whether the level is lost, won or still going, and runs the timed steps from a win to
 * the win screen. CheckGameOver books the win through BookWin, which schedules LevelComplete;
 * StartHarvestTime and HarvestTime then turn leftover moves into specials, HarvestStep begins
 * firing them, and OnSkipPanelClick opens the win screen. The steps share state on GameControl:
 * m_levelWon stops a second booking, m_skipped stops conversions, m_moveNum below zero marks the
 * firing phase, and m_coinsInSave records how much of m_levelCoins is already in the wallet.
 */
#include "level/LevelEnd.h"

#include <vector>

#include "core/AudioManager.h"
#include "core/AudioPlayer.h"
#include "core/AutoDestroy.h"
#include "core/GameConfig.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/LivesManager.h"
#include "core/SaveManager.h"
#include "core/UiTools.h"
#include "engine/Engine.h"
#include "engine/SkeletonAnim.h"
#include "engine/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "level/Cage.h"
#include "level/Element.h"
#include "level/GameControl.h"
#include "level/LevelDataStore.h"
#include "level/OutOfMoves.h"
#include "level/ScreenServices.h"
#include "level/SkipPanel.h"
#include "level/SpecialServices.h"
#include "level/WallMode.h"
#include "platform/AnalyticsFacade.h"
#include "platform/AnalyticsService.h"
#include "platform/InterstitialRequest.h"

namespace level {

namespace {

// Serves both as the goal type of coin levels and as the number of the goal picture, "target/17".
constexpr int kCoinGoal = 17;
constexpr double kLevelCompleteDelay = 0.5;
constexpr double kHarvestDelay = 2.5;
constexpr float kConversionInterval = 0.15f;
constexpr float kTrailSeconds = 0.5f;
constexpr float kArrivalHold = 0.1f;
constexpr double kFiringDelay = 1.0;  // after the last conversion's start
constexpr double kWinScreenDelay = 0.6;
constexpr int kCoinsPerLeftover = 2;
constexpr ClearType kHarvestSpecials[] = {Row_Clear, Col_Clear, Area_Clear, Fly_Clear};

engine::Engine& Eng() {
    return engine::Engine::Current();
}

// The step is dropped if the controller is gone when the delay ends, so steps can take a plain
// reference.
void After(GameControl& gc, double seconds, void (*step)(GameControl&)) {
    engine::Ref<GameControl> control(&gc);
    Eng().scheduler.After(&gc, seconds, [control, step] {
        if (control) step(*control);
    });
}

bool BookTaskIsBook() {
    return core::SaveManager::Instance().GetBookData().taskType == core::BookTaskType::book;
}

// Null when the scene, its "Audio" node or the player is absent; callers test for it.
core::AudioPlayer* LevelMusic(GameControl& gc) {
    engine::Scene* scene = gc.node().GetScene();
    engine::Node* audio = scene ? scene->Find("Audio") : nullptr;
    return audio ? audio->GetComponent<core::AudioPlayer>() : nullptr;
}

// What the level earned since the last booking goes into the wallet at once, so that a game
// ended during the harvest or on the win screen neither loses nor repeats a coin.
void BookEarnedCoins(GameControl& gc) {
    // With 30 coins earned and 10 already booked, 20 go in; a second call finds 0 due and does
    // nothing, so this may be called at any stage.
    const int due = gc.m_levelCoins - gc.m_coinsInSave;
    if (due <= 0) return;
    auto& save = core::SaveManager::Instance();
    save.AddCoin(due);
    gc.m_coinsInSave += due;
    save.RequestSave();
}

// The win in the save and in the controller, the same for a played and an immediate win.
void BookWin(GameControl& gc) {
    const int level = core::GameGlobals::CurrentLevel;
    const MapData* data = LevelDataStore::Instance().GetMapData(level);
    const LevelReward reward = RewardOf(data ? data->difficulty : 0);
    auto& save = core::SaveManager::Instance();
    gc.m_levelCoins += reward.coins;
    if (core::GameGlobals::GloryPassOpened && level >= core::GameConfig::Instance().OpenGloryPass)
        save.GetGloryData().getExp += reward.passPoints;
    gc.m_bookMultiplier = reward.bookMultiplier;
    // On a coin-goal level the counted coins replace the total, reward included, so this has to
    // happen before BookEarnedCoins below.
    if (!gc.m_collectTargets.empty() && gc.m_collectTargets[0].type == kCoinGoal &&
        !gc.m_targetCounts.empty())
        gc.m_levelCoins = gc.m_targetCounts[0];
    platform::AnalyticsFacade::LevelWin(level);
    platform::AnalyticsService::Instance().OnLevelResult("level_win");
    core::LivesManager::Instance().AddLives(1);
    save.GetWalletData().curLevel += 1;
    BookEarnedCoins(gc);
    // Needed even though BookEarnedCoins saves too: that call returns early when no coin is due,
    // and the new life and level must still be saved.
    save.RequestSave();
    gc.m_levelWon = true;
    gc.m_isWin = true;
    core::GameGlobals::ReturnFromWin = true;
    After(gc, kLevelCompleteDelay, LevelComplete);
}

// The Ref is taken by value because the coroutine outlives its caller, and it is read again after
// each wait since the controller may have gone. Bursts come at 0.8, 1.1, 1.4, 1.7 and 2.0 seconds,
// all before the harvest begins at 2.5.
engine::Routine FireworksRoutine(engine::Ref<GameControl> control) {
    co_await engine::Wait{0.8};
    for (int i = 0; i < 5; ++i) {
        GameControl* gc = control.Get();
        if (!gc) co_return;
        auto& random = Eng().random;
        const float x = static_cast<float>(random.Range(-300, 300));
        const float y = static_cast<float>(random.Range(-300, 300));
        if (engine::Node* fire =
                Eng().Resources().Instantiate("game_prefabs/FireWork", gc->m_targetRoot.Get())) {
            fire->localPosition = {x, y, 0};
            fire->AddComponent<core::AutoDestroy>()->time = 2;
        }
        co_await engine::Wait{0.3};
    }
}

// One conversion of the harvest.
struct HarvestContext {
    // Held as refs because the callbacks run later, when the controller, piece or trail may have
    // been destroyed.
    engine::Ref<GameControl> gc;
    engine::Ref<Element> piece;
    int x, y;
    engine::NodeRef trail;
    ClearType type;
};

void HarvestArrival(const HarvestContext& h) {
    GameControl* gc = h.gc.Get();
    // The piece must still be the one on its cell.
    if (!gc || gc->m_skipped || !h.piece || gc->Element_Arr[h.x][h.y].Get() != h.piece.Get())
        return;
    gc->Specials().MakeCombine(*gc, h.x, h.y, h.type);
    // Each conversion uses up one leftover move, so ShowWinLayer pays directly only for the moves
    // not yet converted.
    gc->m_moveNum -= 1;
    gc->SetMove();
    if (core::GameGlobals::CurrentLevel < core::GameConfig::Instance().OpenBooksLevel ||
        !core::GameGlobals::BookActive)
        return;
    int points = 1;
    if (!BookTaskIsBook()) {
        ShowFloatingNumber(*gc, h.x, h.y, 1);
    } else {
        gc->Specials().ShowBookPieces(*gc, h.x, h.y, 5);
        points = 5;
    }
    gc->m_bookPoints += points;
    core::GameGlobals::BookPointsEarned = gc->m_bookPoints;
}

void HarvestEnd(const HarvestContext& h) {
    if (h.trail) h.trail->Destroy();
    // Only a piece the special replaced goes.
    if (GameControl* gc = h.gc.Get();
        gc && h.piece && gc->Element_Arr[h.x][h.y].Get() != h.piece.Get())
        h.piece->node().Destroy();
}

// Conversion i starts i * 0.15 seconds into the harvest, so the trails leave one after another.
// The cell is noted now and compared with the board when the trail lands.
void StartConversion(GameControl& gc, int i, Element& piece, ClearType type) {
    const int x = piece.m_row, y = piece.m_col;
    engine::Node* trail =
        Eng().Resources().InstantiateFromBundle("effect", "Trail_3", gc.m_actionRoot.Get());
    if (trail) {
        if (gc.m_moveText) trail->SetWorldPosition(gc.m_moveText->GetNode()->WorldPosition());
        trail->localScale = engine::Vec3::All(gc.m_screenScale);
        trail->SetActive(false);
    }
    const HarvestContext h{&gc, &piece, x, y, trail, type};
    auto seq = engine::tween::NewSequence(&gc);
    seq.AppendInterval(static_cast<float>(i) * kConversionInterval).AppendCallback([h] {
        core::AudioManager::Instance().PlaySound("harvest_time");
        if (h.trail) h.trail->SetActive(true);
    });
    if (trail)
        seq.Append(engine::tween::LocalMove(trail, gc.GetPoint(x, y), kTrailSeconds));
    else
        seq.AppendInterval(kTrailSeconds);
    seq.AppendCallback([h] { HarvestArrival(h); }).AppendInterval(kArrivalHold).AppendCallback([h] {
        HarvestEnd(h);
    });
}

// A caged special never fires (a pass only hits its cage), so the harvest leaves it alone:
// marking it would fire nothing and the harvest would wait on it for ever.
Element* SpecialAt(const GameControl& gc, int x, int y) {
    Element* p = gc.Element_Arr[x][y].Get();
    return p && p->m_specialType > No_Clear && !gc.Cage_Arr[x][y] ? p : nullptr;
}

}  // namespace

// Difficulties other than 1 and 2 get the smallest reward, including the 0 that BookWin passes
// when the level has no record.
LevelReward RewardOf(int difficulty) {
    switch (difficulty) {
        case 2:
            return {150, 5, 5};
        case 1:
            return {100, 3, 3};
        default:
            return {10, 1, 1};
    }
}

bool CheckWin(const GameControl& gc) {
    // Goals are read in order, and a coin goal settles the answer by itself: it is met once no
    // moves remain. An empty goal list counts as won, and a goal without a counter does not block
    // the win.
    for (size_t i = 0; i < gc.m_collectTargets.size(); ++i) {
        if (gc.m_collectTargets[i].type == kWallMarkerGoal) continue;
        if (gc.m_collectTargets[i].type == kCoinGoal) return gc.m_moveNum <= 0;
        if (i < gc.m_targetCounts.size() && gc.m_targetCounts[i] > 0) return false;
    }
    return true;
}

// Returns false while play goes on, and true once the level is lost, won or in its harvest.
bool CheckGameOver(GameControl& gc) {
    // The old stage's met goals are no win while the next stage is being built.
    if (ChangingStage(gc)) return false;
    if (!CheckWin(gc)) {
        if (gc.m_moveNum > 0) return false;
        core::GameLog::Log("You Lose!");
        core::AudioManager::Instance().PlaySound("ui_fuhuo");
        if (core::AudioManager::Instance().musicOn) PauseLevelMusic(gc);
        ShowFuhuoLayer(gc);
        return true;
    }
    // The coins of the harvest's specials fired so far; what is left is paid at the win screen.
    if (gc.m_levelWon && !gc.m_skipped) BookEarnedCoins(gc);
    // Each call in the firing phase sets off one more special. When none is left the win screen is
    // scheduled; should several calls schedule it, OnSkipPanelClick lets only the first through.
    if (gc.m_moveNum < 0) {
        if (HasSpecialOnBoard(gc))
            FireNextSpecial(gc);
        else if (!gc.m_outOfMovesShown)
            After(gc, kWinScreenDelay, OnSkipPanelClick);
        return true;
    }
    if (gc.m_levelWon) return true;
    // A wall stage that is not the last: play goes on on the next stage.
    if (gc.m_isWallMode) {
        ShowNextMap(gc);
        return false;
    }
    PlayRoleClip(gc, "2");
    BookWin(gc);
    return true;
}

// Goes straight to the booking without testing the goals; the celebration and harvest still
// follow, because BookWin schedules LevelComplete.
void ImmediateWin(GameControl& gc) {
    if (gc.m_levelWon) return;
    BookWin(gc);
}

void LevelComplete(GameControl& gc) {
    PauseLevelMusic(gc);
    core::AudioManager::Instance().PlaySound("ui_firewake");
    if (gc.TouchPanel) {
        gc.TouchPanel->GetOrAddComponent<SkipPanel>();
        gc.TouchPanel->SetActive(true);
    }
    engine::Node* effects = gc.m_targetRoot ? gc.m_targetRoot->Parent() : nullptr;
    gc.m_logoObj =
        effects ? Eng().Resources().Instantiate("game_prefabs/logoAnim", effects) : nullptr;
    if (gc.m_logoObj)
        if (auto* anim = gc.m_logoObj->GetComponent<engine::SkeletonAnim>())
            anim->AddAnimation(0, "2", false, 2);
    // The goal bar already draws above the effects, which sit under the board.
    Eng().scheduler.Start(&gc, FireworksRoutine(&gc));
    After(gc, kHarvestDelay, StartHarvestTime);
}

void StartHarvestTime(GameControl& gc) {
    if (gc.m_logoObj) gc.m_logoObj->Destroy();
    if (gc.TouchPanel)
        if (auto* image = gc.TouchPanel->GetComponent<engine::Image>())
            engine::tween::Fade(image, 0, 0.2f);
    HarvestTime(gc);
    platform::InterstitialRequest::Instance().RequestAfterWin();
}

void HarvestTime(GameControl& gc) {
    ChangeCoinTarget(gc);
    if (gc.m_skipped) return;
    // Copied because the conversions lower m_moveNum while they run, and the firing delay below
    // needs the starting count.
    const int n = gc.m_moveNum;
    std::vector<Element*> plain;
    for (int y = 0; y < gc.Col_InMap; ++y)
        for (int x = 0; x < gc.Row_InMap; ++x)
            if (Element* p = gc.Element_Arr[x][y].Get(); p && p->m_specialType == No_Clear &&
                                                         p->m_kind == ElementKind::nomal &&
                                                         !gc.Cage_Arr[x][y])
                plain.push_back(p);
    auto& random = Eng().random;
    for (int i = 0; i < n && !plain.empty(); ++i) {
        const auto k = static_cast<size_t>(random.Range(0, static_cast<int>(plain.size())));
        Element* piece = plain[k];
        // Removing the drawn piece ensures that no piece is converted twice; if the plain pieces
        // run out, the loop ends early.
        plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(k));
        const ClearType type = kHarvestSpecials[random.Range(0, 4)];
        StartConversion(gc, i, *piece, type);
    }
    // With 10 moves the last conversion starts at 1.35 seconds, its trail lands at 1.85, and
    // firing begins at 2.5, after the pieces have been replaced.
    After(gc, n * kConversionInterval + kFiringDelay, HarvestStep);
}

void HarvestStep(GameControl& gc) {
    // When every leftover move was converted the count is 0, and this takes it to -1, the value
    // CheckGameOver reads as the firing phase.
    gc.m_moveNum -= 1;
    FireNextSpecial(gc);
}

namespace {

// The first special, rows from the top and each row from the left, marked; false with none.
bool MarkTopSpecial(GameControl& gc) {
    for (int y = gc.Col_InMap - 1; y >= 0; --y) {
        for (int x = 0; x < gc.Row_InMap; ++x) {
            if (Element* p = SpecialAt(gc, x, y)) {
                p->m_matching = true;
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void FireNextSpecial(GameControl& gc) {
    // The result is ignored, so the clear pass also runs on a board without specials.
    MarkTopSpecial(gc);
    gc.DoClear(true);
}

void FireNextHarvestSpecial(GameControl& gc) {
    // Only marks, unlike FireNextSpecial; running the clear pass is left to the caller.
    if (gc.m_isWin && gc.m_levelWon) MarkTopSpecial(gc);
}

void ChangeCoinTarget(GameControl& gc) {
    // The first goal box becomes the coin counter, so the boxes beside it are hidden.
    for (size_t i = 1; i < gc.m_targetBox.size() && i < 4; ++i)
        if (gc.m_targetBox[i]) gc.m_targetBox[i]->SetActive(false);
    engine::Node* box = gc.m_targetBox.empty() ? nullptr : gc.m_targetBox[0].Get();
    if (!box) return;
    if (auto* image = box->GetComponent<engine::Image>())
        image->sprite = "target/" + std::to_string(kCoinGoal);
    if (!gc.m_targeText.empty() && gc.m_targeText[0]) {
        gc.m_targeText[0]->SetActive(true);
        if (auto* text = gc.m_targeText[0]->GetComponent<engine::Text>())
            text->text = std::to_string(gc.m_levelCoins);
    }
    if (engine::Node* tick = box->Find("Gou")) tick->SetActive(false);
    core::UiTools::PopIn(box, 0, 1);
}

void OnSkipPanelClick(GameControl& gc) {
    // Reached both by a skip and by the timer at the end of firing; the flag lets one of them
    // through, so leftovers are paid and book points multiplied once.
    if (gc.m_outOfMovesShown) return;
    if (gc.m_targetRoot) gc.m_targetRoot->SetActive(false);
    if (gc.m_actionRoot) gc.m_actionRoot->SetActive(false);
    if (gc.TouchPanel) {
        if (auto* image = gc.TouchPanel->GetComponent<engine::Image>()) image->SetAlpha(0);
        gc.TouchPanel->SetActive(true);
    }
    if (gc.m_logoObj) gc.m_logoObj->SetActive(false);
    gc.m_outOfMovesShown = true;
    // Set before ShowWinLayer multiplies BookPointsEarned, because a trail landing later would
    // otherwise write the plain count over it.
    gc.m_skipped = true;
    gc.HoldTouch(GameControl::TouchHold::LevelEnd);
    ShowWinLayer(gc);
}

void ShowWinLayer(GameControl& gc) {
    Eng().time.SetTimeScale(1);
    // The -1 of the firing phase would otherwise take two coins off the payment.
    if (gc.m_moveNum < 0) gc.m_moveNum = 0;
    // A converted move pays the same as an unconverted one until its special fires: with 7 moves
    // left and no other specials, a skip after 3 conversions gives (4 + 3) * 2 = 14 coins, as
    // would (7 + 0) * 2.
    gc.m_levelCoins += (gc.m_moveNum + CountSpecials(gc)) * kCoinsPerLeftover;
    core::GameGlobals::WinCoins = gc.m_levelCoins;
    core::GameGlobals::BookPointsEarned *= gc.m_bookMultiplier;
    BookEarnedCoins(gc);
    core::AudioManager::Instance().PlaySound("ui_win");
    ScreenServices::Current().OpenWinLayer2();
}

bool HasSpecialOnBoard(const GameControl& gc) {
    return CountSpecials(gc) > 0;
}

int CountSpecials(const GameControl& gc) {
    int n = 0;
    for (int x = 0; x < gc.Row_InMap; ++x)
        for (int y = 0; y < gc.Col_InMap; ++y)
            if (SpecialAt(gc, x, y)) ++n;
    return n;
}

void ShowFloatingNumber(GameControl& gc, int x, int y, int value) {
    engine::Node* view =
        Eng().Resources().Instantiate("game_prefabs/dronekPrefab", gc.m_actionRoot.Get());
    if (!view) return;
    const engine::Vec3 at = gc.GetPoint(x, y) + engine::Vec3{0, 20, 0};
    view->localPosition = at;
    if (auto* text = view->GetComponentInChildren<engine::Text>(true))
        text->text = core::UiTools::FormatNumber("{0}", value);
    if (auto* group = view->GetComponent<engine::CanvasGroup>())
        engine::tween::Fade(group, 0, 0.6f).SetDelay(0.3f);
    engine::NodeRef ref(view);
    // The fade ends at 0.9 seconds, so the number is already invisible when the one-second rise
    // completes and removes it.
    engine::tween::LocalMove(view, at + engine::Vec3{0, 60, 0}, 1).OnComplete([ref] {
        if (ref) ref->Destroy();
    });
}

void PauseLevelMusic(GameControl& gc) {
    if (core::AudioPlayer* music = LevelMusic(gc)) music->Stop();
}

void ResumeLevelMusic(GameControl& gc) {
    // Checked here so that music switched off in the meantime stays silent.
    if (!core::AudioManager::Instance().musicOn) return;
    if (core::AudioPlayer* music = LevelMusic(gc)) music->Play();
}

void PlayRoleClip(GameControl& gc, const char* clip) {
    if (!gc.m_roleAnim) return;
    auto* anim = gc.m_roleAnim->GetComponent<engine::SkeletonAnim>();
    if (!anim) return;
    // The clip must be set before SpriteName(0) is read below, since the picture name comes from
    // the clip on that track.
    anim->SetAnimation(0, clip, true);
    // The character's picture is its clip's drawing, "role/<clip>".
    if (auto* picture = gc.m_roleAnim->GetComponent<engine::Image>())
        picture->sprite = anim->SpriteName(0);
}

}  // namespace level
