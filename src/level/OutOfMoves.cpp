/*
 * Takes a level that has run out of moves to a continue or to the lose screen. ShowFuhuoLayer
 * holds touch and opens the banner, and a timer then leads to ShowReviveLayer, whose callbacks run
 * the three actions at the end. Both continues set the new move count at once, but the display,
 * touch and the board wait for EndContinue, which FlySteps calls when its sequence ends. Work that
 * runs later holds a Ref to the control and does nothing once that is gone.
 */
#include "level/OutOfMoves.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/AddStepCtrl.h"
#include "core/AudioManager.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "level/GameControl.h"
#include "level/LevelEnd.h"
#include "level/ScreenServices.h"
#include "level/SpecialServices.h"

namespace level {

namespace {

constexpr double kReviveDelay = 1.7;
constexpr int kMaxPaidBonus = 4;

engine::Engine& Eng() {
    return engine::Engine::Current();
}

// How a continue's step count flies onto the move counter.
struct StepFlight {
    const char* resource;
    float grow, settle, land;  // scales
};
constexpr StepFlight kFiveSteps{"game_prefabs/Add5Step", 1, 0.8f, 0.4f};
constexpr StepFlight kThreeSteps{"game_prefabs/Add3Step", 1.5f, 1.2f, 0.6f};

// Play goes on: the moves shown, touch back, the board free.
void EndContinue(GameControl& gc) {
    gc.SetMove();
    gc.ReleaseTouch(GameControl::TouchHold::LevelEnd);
    gc.m_boardBusy = false;
}

// The step object under the UI root (it may be missing), its flight, then the end step.
engine::Node* FlySteps(GameControl& gc, const StepFlight& f) {
    using namespace engine::tween;
    engine::Node* steps =
        core::GameGlobals::UIRoot
            ? Eng().Resources().Instantiate(f.resource, core::GameGlobals::UIRoot.Get())
            : nullptr;
    // The sequence outlasts this call by about 1.12 s, and the level or the step object may be
    // destroyed meanwhile, so the callback holds references it can test instead of raw pointers.
    engine::Ref<GameControl> control(&gc);
    engine::NodeRef view(steps);
    auto seq = NewSequence(&gc);
    if (steps) {
        steps->localScale = engine::Vec3::All(0);
        // Without a move counter the target is the object's own position, so it jumps on the spot.
        const engine::Vec3 counter =
            gc.m_moveText ? gc.m_moveText->GetNode()->WorldPosition() : steps->WorldPosition();
        seq.Append(Scale(steps, f.grow, 0.2f))
            .Append(Scale(steps, f.settle, 0.2f))
            .Append(Jump(steps, counter, 1, 1, 0.6f))
            .Join(Scale(steps, f.land, 0.6f));
        if (auto* image = steps->GetComponent<engine::Image>())
            seq.Append(Fade(image, 0, 0.12f));
        else
            seq.AppendInterval(0.12f);
    } else {
        // The same 1.12 s as the visible flight, so play resumes at the same moment when there is
        // nothing to show.
        seq.AppendInterval(0.2f + 0.2f + 0.6f + 0.12f);
    }
    // Appended on both paths: a missing step object must not leave touch held.
    seq.AppendCallback([control, view] {
        if (view) view->Destroy();
        if (control) EndContinue(*control);
    });
    return steps;
}

// The bonus specials of a bought continue, by the continues bought before it (4 and more
// alike), placed as single bring-ins on one fresh candidate list; they stand before the step
// count lands and touch comes back.
struct BonusPiece {
    const char* name;
    void (SpecialServices::*bringIn)(GameControl&, SpecialServices::BoxList&);
};
constexpr BonusPiece kRocket{"row rocket", &SpecialServices::BringInRocket};
constexpr BonusPiece kTnt{"TNT", &SpecialServices::BringInTNT};
constexpr BonusPiece kLightball{"light ball", &SpecialServices::BringInLightball};
constexpr std::array<std::array<const BonusPiece*, 2>, kMaxPaidBonus + 1> kBonus{{
    {nullptr, nullptr},
    {&kRocket, nullptr},
    {&kRocket, &kTnt},
    {&kLightball, &kTnt},
    {&kLightball, &kLightball},
}};

// The clamp picks the row: 0 has two null entries, so nothing is placed or logged, 2 gives a
// rocket and a TNT, and 7 is read as 4, two light balls.
void PlaceBonus(GameControl& gc, int bought) {
    SpecialServices& s = gc.Specials();
    SpecialServices::BoxList list = s.InitBoxList(gc);
    std::string given;
    for (const BonusPiece* piece :
         kBonus[static_cast<size_t>(std::clamp(bought, 0, kMaxPaidBonus))]) {
        if (!piece) continue;
        (s.*piece->bringIn)(gc, list);
        given += given.empty() ? piece->name : std::string(", ") + piece->name;
    }
    if (!given.empty()) core::GameLog::Log("continue bonus: " + given);
}

}  // namespace

int ContinueMoves(int levelFailCount) {
    // Three losses give 5 moves, 4 give 5 * 0 + 10 = 10, 6 give 20, and from 8 on the inner
    // minimum holds the result at 30.
    if (levelFailCount < 4) return 5;
    return 5 * std::min(levelFailCount - 4, 4) + 10;
}

void ShowFuhuoLayer(GameControl& gc) {
    // A repeated call in the same run of moves would open a second banner and start a second
    // timer.
    if (gc.m_outOfMovesShown) return;
    gc.HoldTouch(GameControl::TouchHold::LevelEnd);
    gc.m_outOfMovesShown = true;
    ScreenServices::Current().OpenOutOfMove();
    engine::Ref<GameControl> control(&gc);
    Eng().scheduler.After(&gc, kReviveDelay, [control] {
        if (control) ShowReviveLayer(*control);
    });
}

void ShowReviveLayer(GameControl& gc) {
    engine::Ref<GameControl> control(&gc);
    // Turns a plain function into a callback that checks the control first, as the player may
    // answer the screen much later.
    auto action = [control](void (*step)(GameControl&)) {
        return [control, step] {
            if (control) step(*control);
        };
    };
    ScreenServices::Current().OpenFuhuoLayer(
        {action(OnAddFiveSteps), action(OnAddThreeSteps), action(OnShowLose)}, gc.m_reviveCount,
        gc.m_videoReviveCount);
}

void OnAddFiveSteps(GameControl& gc) {
    ResumeLevelMusic(gc);
    const int fails = core::SaveManager::Instance().GetGameProgress().levelFailCount;
    gc.m_moveNum = ContinueMoves(fails);
    // Cleared so that running out again can show the banner once more.
    gc.m_outOfMovesShown = false;
    core::AudioManager::Instance().PlaySound("ui_step");
    engine::Node* steps = FlySteps(gc, kFiveSteps);
    if (fails >= 4) {
        core::GameLog::Log("levelFailCount " + std::to_string(fails));
        // Grows in step with ContinueMoves: 4 losses pass 1 for 10 moves, 8 or more pass 5 for 30.
        if (auto* badge = steps ? steps->GetComponent<core::AddStepCtrl>() : nullptr)
            badge->SetStep(std::min(fails - 4, 4) + 1);
    }
    // Must come before the count is raised: the first bought continue passes 0 and gets no bonus.
    PlaceBonus(gc, gc.m_reviveCount);
    // Stops at 4, the last row of kBonus.
    if (gc.m_reviveCount <= 3) gc.m_reviveCount += 1;
}

void OnAddThreeSteps(GameControl& gc) {
    ResumeLevelMusic(gc);
    gc.m_outOfMovesShown = false;
    gc.m_moveNum = 3;
    // Counted apart from m_reviveCount, so a video continue does not raise the bonus of the next
    // bought one.
    gc.m_videoReviveCount += 1;
    FlySteps(gc, kThreeSteps);
}

void OnShowLose(GameControl& gc) {
    Eng().time.SetTimeScale(1);
    std::vector<bool> done;
    // Bounded by both the goal number and the list's size, so a shorter list is never read past
    // its end.
    for (int i = 0; i < gc.m_targetNum && i < static_cast<int>(gc.m_targetCounts.size()); ++i)
        done.push_back(gc.m_targetCounts[static_cast<size_t>(i)] <= 0);
    ScreenServices::Current().OpenLoseLayer(done);
}

}  // namespace level
