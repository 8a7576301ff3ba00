#pragma once
// A bot that plays a shipped level in process, through the real level, clear pass and end
// screens: it waits for a still board, drags the piece of the best swap as a player does (two
// specials first, then a light ball with a plain piece, a special with any piece, then the
// matches that build the strongest special) and never taps a piece; a tutorial step it answers
// as a player would (AnswerGuide). On the continue screen it gives up. A game ends when the win
// screen or the lose screen opens; a game that neither ends nor offers a move for a long
// stretch of play has stalled. A still board that holds a spent special (SpentSpecials) is
// noted: such a piece refuses every swap, and a board of them stalls the game.

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "core/GameGlobals.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/Element.h"
#include "level/GameControl.h"
#include "level/GuideCtrl.h"
#include "level/LevelEndTest.h"
#include "level/LevelProbes.h"
#include "level/LevelTest.h"
#include "level/MatchFinding.h"
#include "level/PossibleMoves.h"
#include "level/ScreenServices.h"
#include "level/TouchSwap.h"
#include "level/Tutorial.h"
#include "platform/Platform.h"
#include "screens/FuhuoLayer.h"
#include "screens/LevelScreens.h"
#include "screens/ScreenComponents.h"
#include "specials/SpecialPieces.h"

namespace screens::test {

struct BotSwap {
    int x, y;  // the dragged piece
    level::SwipeDirection dir;
    int score;
};

// What the swap of the pieces on (x, y) and its neighbour towards `dir` is worth to the bot; 0
// when the game would refuse it.
inline int ScoreSwap(level::GameControl& gc, int x, int y, level::SwipeDirection dir) {
    using level::ClearType;
    using level::Element;
    Element* a = gc.Element_Arr[x][y].Get();
    // A piece under a cage, window or roof never leaves its cell, however it is dragged.
    if (!a || a->m_kind > 10000 || !level::CanSwap(gc, x, y) || !level::CheckCanMove(gc, x, y))
        return 0;
    const auto to = level::GetElementByDirection(gc, *a, dir);
    if (!to) return 0;
    Element* b = gc.Element_Arr[to->x][to->y].Get();
    if (b && (b->m_kind > 10000 || !level::CanSwap(gc, to->x, to->y))) return 0;
    const bool sa = a->m_specialType != level::No_Clear;
    const bool sb = b && b->m_specialType != level::No_Clear;
    // The game takes a piece's move into an empty cell (under a row of cages, say) when it
    // matches there.
    if (!b && sa) return 0;
    if (sa && sb) return 1000 + a->m_specialType + b->m_specialType;
    if (sa || sb) {
        // A light ball fires only with a plain or special partner.
        const Element* ball = a->m_specialType == level::Color_Clear   ? a
                              : b->m_specialType == level::Color_Clear ? b
                                                                       : nullptr;
        if (!ball) return 300;
        return (ball == a ? b : a)->m_kind == level::ElementKind::nomal ? 900 : 0;
    }
    // A plain swap: how strong a special its matches build.
    level::ChangeElementData(gc, *a, to->x, to->y);
    int best = 0;
    for (auto [cx, cy] : {std::pair{x, y}, std::pair{to->x, to->y}}) {
        if (!gc.Element_Arr[cx][cy]) continue;
        const int rx = level::CountRunX(gc, cx, cy, false, false);
        const int ry = level::CountRunY(gc, cx, cy, false, false);
        const bool square = level::CheckSquare(gc, cx, cy, false);
        if (rx < 3 && ry < 3 && !square) continue;
        int rank = 0;
        if (rx >= 5 || ry >= 5)
            rank = 4;
        else if (rx >= 3 && ry >= 3)
            rank = 3;
        else if (rx == 4 || ry == 4 || square)
            rank = 2;
        best = std::max(best, 100 + 100 * rank + rx + ry);
    }
    level::ChangeElementData(gc, *a, x, y);
    return best;
}

// The best swap to the right or up, x from the left and y from the bottom; the first of equal
// scores.
inline std::optional<BotSwap> ChooseSwap(level::GameControl& gc) {
    std::optional<BotSwap> best;
    for (int x = 0; x < gc.Row_InMap; ++x)
        for (int y = 0; y < gc.Col_InMap; ++y)
            for (auto dir : {level::SwipeDirection::Right, level::SwipeDirection::Up})
                if (const int s = ScoreSwap(gc, x, y, dir); s > 0 && (!best || s > best->score))
                    best = BotSwap{x, y, dir, s};
    return best;
}

enum class GameEnd { Won, Lost, Stalled };

struct BotGame {
    GameEnd end = GameEnd::Stalled;
    int moves = 0;       // swaps the game took
    std::string detail;  // where a stalled game stood
    std::string spent;   // where a still board first held a spent special, and when
};

struct LevelBotTest : level::test::LevelTest {
    // Play without a move or an end screen for this long is a stall: longer than the harvest
    // of a level's every move, far shorter than for ever.
    static constexpr double kStallSeconds = 240;

    LevelBotTest() {
        level::test::ResetEndGlobals();
        platform::Platform::RegisterComponents(engine.components);
        RegisterScreenComponents(engine.components);
        LevelScreens::Install();
        specials::SpecialPieces::Install();
        engine.scenes.Register("MainScene", [](engine::Scene&) {});
    }
    ~LevelBotTest() override {
        level::ScreenServices::Install(nullptr);
        level::GameControl::SetSpecialServices(nullptr);
        level::test::ResetEndGlobals();
        platform::Platform::ResetForTests();
    }

    engine::Node* Screen(const char* name) const {
        engine::Node* root = core::GameGlobals::UIRoot.Get();
        return root ? root->Find(name) : nullptr;
    }

    // The board is still and takes a swap.
    static bool Ready(const level::GameControl& gc) {
        return !gc.m_boardBusy && gc.m_pendingFills == 0 && gc.m_touchEnble &&
               gc.m_flyingCount == 0 && !gc.m_holdSettle && !gc.m_isWin && gc.m_moveNum >= 1;
    }

    // A player's drag of the piece on (x, y) towards `dir`, over a few frames.
    void Drag(const level::GameControl& gc, const BotSwap& s) {
        const auto at = level::CellCanvasPoint(gc, s.x, s.y);
        if (!at) return;
        static const engine::Vec2 kSteps[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
        const engine::Vec2 d = kSteps[static_cast<int>(s.dir) - 1];
        engine.events.PointerDown(0, *at);
        engine.Frame(engine::Engine::kStep);
        for (float f : {0.25f, 0.5f, 1.f}) {
            engine.events.PointerMove(0, *at + d * (40 * f));
            engine.Frame(engine::Engine::kStep);
        }
        engine.events.PointerUp(0, *at + d * 40);
        engine.Frame(engine::Engine::kStep);
    }

    // A player's tap on cell (x, y).
    void Tap(const level::GameControl& gc, int x, int y) {
        const auto at = level::CellCanvasPoint(gc, x, y);
        if (!at) return;
        engine.events.PointerDown(0, *at);
        engine.Frame(engine::Engine::kStep);
        engine.events.PointerUp(0, *at);
        engine.Frame(engine::Engine::kStep);
    }

    // A tutorial step, answered as a player would: the guided swap, a tap that closes the step,
    // a press of the button it asks for (the tool it offers, the armed dice's shuffle button) or
    // the armed tool's tap on the cell it marks. False when no step shows or none of these
    // answers it.
    bool AnswerGuide(level::GameControl& gc) {
        level::GuideCtrl* guide = level::ShownGuide(gc);
        if (!guide && !gc.GuideSwitch) return false;
        if (guide && guide->m_showTap)
            return guide->m_panel && engine.events.ClickNode(&guide->m_panel->node());
        if (const auto swap = level::GuidedSwap(gc)) {
            const auto [x1, y1, x2, y2] = *swap;
            const auto dir = x2 > x1   ? level::SwipeDirection::Right
                             : x2 < x1 ? level::SwipeDirection::Left
                             : y2 > y1 ? level::SwipeDirection::Up
                                       : level::SwipeDirection::Down;
            Drag(gc, {x1, y1, dir, 0});
            return true;
        }
        if (engine::Node* button = level::GuidedButton(gc)) return engine.events.ClickNode(button);
        const auto cells = level::GuidedCells(gc);
        if (!gc.ToolSwitch || cells.empty()) return false;
        Tap(gc, cells[0].first, cells[0].second);
        return true;
    }

    // The continue screen's close button, pressed until the level is given up (a first press
    // may only show the warning).
    void GiveUp(engine::Node* continueScreen) {
        auto* layer = continueScreen->GetComponent<FuhuoLayer>();
        if (layer && layer->m_closeBtn) engine.events.ClickNode(&layer->m_closeBtn->node());
    }

    BotGame PlayLevel(int level, uint64_t seed) {
        BotGame game;
        Play(level, seed);
        double idle = 0;
        while (idle < kStallSeconds) {
            if (Screen("WinLayer2")) {
                game.end = GameEnd::Won;
                return game;
            }
            if (Screen("LoseLayer")) {
                game.end = GameEnd::Lost;
                return game;
            }
            if (engine::Node* cont = Screen("FuhuoLayer")) {
                GiveUp(cont);
                engine.Run(0.5);
                idle += 0.5;
                continue;
            }
            level::GameControl* gc = level::GameControl::Instance();
            if (gc && Ready(*gc)) {
                if (game.spent.empty())
                    if (std::string cells = level::test::SpentSpecials(*gc); !cells.empty())
                        game.spent = cells + " after " + std::to_string(game.moves) + " moves";
                const int before = gc->m_moveNum;
                if (!AnswerGuide(*gc))
                    if (auto s = ChooseSwap(*gc)) Drag(*gc, *s);
                if (gc->m_moveNum < before) {
                    ++game.moves;
                    idle = 0;
                }
            }
            engine.Frame(engine::Engine::kStep);
            idle += engine::Engine::kStep;
        }
        if (level::GameControl* gc = level::GameControl::Instance())
            game.detail = level::StallDetail(*gc);
        return game;
    }
};

}  // namespace screens::test
