#include "level/Shuffle.h"

#include <deque>

#include "core/AudioManager.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "level/Element.h"
#include "level/FallRefill.h"
#include "level/GameControl.h"
#include "level/PossibleMoves.h"
#include "level/TouchSwap.h"

namespace level {

namespace {

constexpr float kSlideDelay = 0.4f;
constexpr float kSlideSeconds = 0.6f;
constexpr double kShuffleSeconds = 1.2;

void SlideHome(GameControl& gc, Element& piece) {
    engine::tween::LocalMove(piece.GetNode(), gc.GetPoint(piece.m_row, piece.m_col), kSlideSeconds)
        .SetDelay(kSlideDelay);
}

}  // namespace

void ExchangeBox(GameControl& gc) {
    gc.HoldTouch(GameControl::TouchHold::Shuffle);
    gc.m_boardBusy = true;
    gc.m_shuffleCount += 1;
    core::AudioManager::Instance().PlaySound("m_exchange");

    std::deque<Element*> pieces;
    for (int y = 0; y < gc.Col_InMap; ++y)
        for (int x = 0; x < gc.Row_InMap; ++x)
            if (CheckCanMove(gc, x, y) && gc.Element_Arr[x][y]->m_kind <= 0)
                pieces.push_back(gc.Element_Arr[x][y].Get());
    auto& random = engine::Engine::Current().random;
    while (!pieces.empty()) {
        Element* a = pieces.front();
        pieces.pop_front();
        if (!pieces.empty()) {
            const auto i = static_cast<size_t>(random.Range(0, static_cast<int>(pieces.size())));
            Element* b = pieces[i];
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
            ChangeElementData(gc, *a, *b);
            SlideHome(gc, *b);
        }
        SlideHome(gc, *a);
    }

    engine::Ref<GameControl> control(&gc);
    engine::Engine::Current().scheduler.After(&gc, kShuffleSeconds, [control] {
        if (!control) return;
        control->ReleaseTouch(GameControl::TouchHold::Shuffle);
        FillBox(*control);
    });
}

bool NeedsShuffle(GameControl& gc) {
    if (gc.FindPossibleMove(false)) {
        gc.m_shuffleCount = 0;
        return false;
    }
    if (gc.m_shuffleCount < kMaxShufflesInARow) return true;
    if (gc.m_shuffleCount == kMaxShufflesInARow) {
        gc.m_shuffleCount += 1;  // logged once per stuck board
        core::GameLog::Warning("level " + std::to_string(core::GameGlobals::CurrentLevel) +
                               ": no shuffle gives a move, the board stays as it is");
    }
    return false;
}

}  // namespace level
