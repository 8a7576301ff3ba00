/*
 * Keeps a settled board playable in steps that NeedsShuffle picks by gc.m_shuffleCount, which
 * ExchangeBox raises and a found move resets. Redeal works on a grid of colours: RedealBase marks
 * the cells to fill, PlanColours fills them, HasReadyMatch turns down a grid with a finished
 * match, and only then are the colours written to the pieces and the board searched for a move.
 * When random grids fail, Plantings and Plant put a chosen move into the grid first.
 */
#include "level/Shuffle.h"

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

#include "core/AudioManager.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "engine/Engine.h"
#include "engine/Tween.h"
#include "level/Element.h"
#include "level/FallRefill.h"
#include "level/GameControl.h"
#include "level/InitialColors.h"
#include "level/LevelEnd.h"
#include "level/PossibleMoves.h"
#include "level/TouchSwap.h"

namespace level {

namespace {

constexpr float kSlideDelay = 0.4f;
constexpr float kSlideSeconds = 0.6f;
// Longer than the slide, which ends after 0.4 + 0.6 = 1.0 s, so the pieces are home 0.2 s before
// the fill starts.
constexpr double kShuffleSeconds = 1.2;

void SlideHome(GameControl& gc, Element& piece) {
    engine::tween::LocalMove(piece.GetNode(), gc.GetPoint(piece.m_row, piece.m_col), kSlideSeconds)
        .SetDelay(kSlideDelay);
}

// Random colourings tried before moves are planted one by one.
constexpr int kRandomDeals = 20;

struct Cell {
    int x, y;
};

// The plan a re-deal starts from: 0 on every movable plain piece (to be coloured), the colour
// of every other plain piece, -1 elsewhere.
Grid<int> RedealBase(GameControl& gc, std::vector<Cell>& free) {
    Grid<int> plan{};
    FillGrid(plan, -1);
    for (int y = 0; y < gc.Col_InMap; ++y) {
        for (int x = 0; x < gc.Row_InMap; ++x) {
            const Element* p = gc.Element_Arr[x][y].Get();
            if (!p || p->m_kind != ElementKind::nomal || p->m_type < 1 || p->m_type > 5) continue;
            if (CheckCanMove(gc, x, y)) {
                plan[x][y] = 0;
                free.push_back({x, y});
            } else {
                plan[x][y] = p->m_type;
            }
        }
    }
    return plan;
}

void ApplyColours(GameControl& gc, const std::vector<Cell>& free, const Grid<int>& plan) {
    for (const Cell& c : free)
        gc.Element_Arr[c.x][c.y]->InitType(c.x, c.y, plan[c.x][c.y]);
}

// One way a swap can match: the piece on `mover` enters `target`, whose neighbours `line`
// then complete a run of three or a square with it.
struct Planting {
    Cell target, mover;
    std::array<Cell, 3> line;
    int count;  // cells of `line` used: 2 for a run, 3 for a square
};

// Lists every planting the board's shape allows, whatever the colours. Target and mover must both
// be cells marked 0, since Plant gives each a new colour, while the line may also use fixed
// coloured pieces.
std::vector<Planting> Plantings(const GameControl& gc, const Grid<int>& base) {
    auto movable = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < gc.Row_InMap && y < gc.Col_InMap && base[x][y] == 0;
    };
    std::vector<Planting> out;
    static constexpr int kSides[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int y = 0; y < gc.Col_InMap; ++y) {
        for (int x = 0; x < gc.Row_InMap; ++x) {
            if (!movable(x, y)) continue;
            std::vector<std::pair<std::array<Cell, 3>, int>> lines;
            // The three runs of three through the target, at its end, middle or start: i = -2 uses
            // the offsets -2 and -1, i = -1 uses -1 and 1, and i = 0 uses 1 and 2, each as a row
            // and as a column.
            for (int i = -2; i <= 0; ++i) {
                std::array<Cell, 3> row{}, column{};
                int n = 0;
                for (int k = i; k <= i + 2; ++k) {
                    if (k == 0) continue;
                    row[n] = {x + k, y};
                    column[n++] = {x, y + k};
                }
                lines.push_back({row, 2});
                lines.push_back({column, 2});
            }
            // The four squares that have the target as a corner.
            for (int dx : {-1, 1})
                for (int dy : {-1, 1})
                    lines.push_back({{Cell{x + dx, y}, Cell{x, y + dy}, Cell{x + dx, y + dy}}, 3});
            for (const auto& side : kSides) {
                const Cell mover{x + side[0], y + side[1]};
                if (!movable(mover.x, mover.y)) continue;
                for (const auto& [line, count] : lines) {
                    bool fits = true;
                    for (int i = 0; i < count; ++i) {
                        const Cell c = line[static_cast<size_t>(i)];
                        const bool onBoard =
                            c.x >= 0 && c.y >= 0 && c.x < gc.Row_InMap && c.y < gc.Col_InMap;
                        // The mover leaves its cell in the swap, so it cannot also be part of the
                        // line. For target (3, 3) and mover (2, 3), the row (1, 3), (2, 3) is out,
                        // but the column (3, 4), (3, 5) may fit.
                        if (!onBoard || base[c.x][c.y] < 0 || (c.x == mover.x && c.y == mover.y))
                            fits = false;
                    }
                    if (fits) out.push_back({{x, y}, mover, line, count});
                }
            }
        }
    }
    return out;
}

// Presets the planting's cells in `plan` with `colour` (the target another colour); false
// when a fixed piece there has a colour that does not fit.
bool Plant(Grid<int>& plan, const Planting& p, int colour, int other) {
    for (int i = 0; i < p.count; ++i) {
        int& c = plan[p.line[static_cast<size_t>(i)].x][p.line[static_cast<size_t>(i)].y];
        // The plan may be half written at this point, so the caller passes a fresh copy for each
        // planting.
        if (c != 0 && c != colour) return false;
        c = colour;
    }
    plan[p.mover.x][p.mover.y] = colour;
    plan[p.target.x][p.target.y] = other;
    return true;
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
    // The front piece is paired with a random one of the rest and both leave the list, so no piece
    // is exchanged twice; 5 pieces give two pairs and one that stays.
    while (!pieces.empty()) {
        Element* a = pieces.front();
        pieces.pop_front();
        if (!pieces.empty()) {
            const auto i = static_cast<size_t>(random.Range(0, static_cast<int>(pieces.size())));
            Element* b = pieces[i];
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
            // The exchange comes before the slides, because SlideHome reads the piece's new row
            // and column.
            ChangeElementData(gc, *a, *b);
            SlideHome(gc, *b);
        }
        SlideHome(gc, *a);
    }

    engine::Ref<GameControl> control(&gc);
    engine::Engine::Current().scheduler.After(&gc, kShuffleSeconds, [control] {
        // The control may be gone by the time the delay has passed.
        if (!control) return;
        control->ReleaseTouch(GameControl::TouchHold::Shuffle);
        FillBox(*control);
    });
}

bool Redeal(GameControl& gc) {
    std::vector<Cell> free;
    const Grid<int> base = RedealBase(gc, free);
    if (free.empty()) return false;
    Grid<int> before = base;
    for (const Cell& c : free)
        before[c.x][c.y] = gc.Element_Arr[c.x][c.y]->m_type;
    // Repeated entries stay in `colours`, which the draws use, while `distinct` holds each colour
    // once for choosing a planting's second colour.
    std::vector<int> colours = gc.m_showList2;
    if (colours.empty())  // a generator without colours: the colours the board has
        for (const Cell& c : free)
            colours.push_back(before[c.x][c.y]);
    std::vector<int> distinct = colours;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());

    auto& random = engine::Engine::Current().random;
    const int width = gc.Row_InMap, height = gc.Col_InMap;
    // The grid is taken by value, so `base` stays unfilled for the next try. The move search reads
    // the real pieces, so the colours must be applied first, and a failed try leaves them on the
    // board.
    auto tryPlan = [&](Grid<int> plan) {
        PlanColours(plan, width, height, colours, random);
        if (HasReadyMatch(plan, width, height)) return false;
        ApplyColours(gc, free, plan);
        return gc.FindPossibleMove(false);
    };
    for (int i = 0; i < kRandomDeals; ++i)
        if (tryPlan(base)) return true;
    // Chance found nothing: plant each possible move in turn, in random order.
    std::vector<Planting> plantings =
        distinct.size() < 2 ? std::vector<Planting>{} : Plantings(gc, base);
    for (size_t i = plantings.size(); i > 1; --i)
        std::swap(plantings[i - 1],
                  plantings[static_cast<size_t>(random.Range(0, static_cast<int>(i)))]);
    // The line and the mover get `colour` and the target gets `other`, so the match appears only
    // once the mover is swapped in. tryPlan then fills the remaining zeros and still checks the
    // whole board.
    for (const Planting& p : plantings) {
        const int colour =
            colours[static_cast<size_t>(random.Range(0, static_cast<int>(colours.size())))];
        int other = colour;
        while (other == colour)
            other =
                distinct[static_cast<size_t>(random.Range(0, static_cast<int>(distinct.size())))];
        Grid<int> plan = base;
        if (Plant(plan, p, colour, other) && tryPlan(plan)) return true;
    }
    // Undoes the colours that failed tries left on the pieces.
    ApplyColours(gc, free, before);
    return false;
}

bool NeedsShuffle(GameControl& gc) {
    if (gc.FindPossibleMove(false)) {
        gc.m_shuffleCount = 0;
        return false;
    }
    // Counts 0 to 9 each allow one more shuffle; at 10 the re-deal below takes over.
    if (gc.m_shuffleCount < kMaxShufflesInARow) return true;
    const std::string level = "level " + std::to_string(core::GameGlobals::CurrentLevel);
    if (Redeal(gc)) {
        gc.m_shuffleCount = 0;
        core::GameLog::Log(level + ": no shuffle gave a move, the board was re-dealt");
        core::AudioManager::Instance().PlaySound("m_exchange");
        for (int y = 0; y < gc.Col_InMap; ++y)
            for (int x = 0; x < gc.Row_InMap; ++x)
                if (Element* p = gc.Element_Arr[x][y].Get();
                    p && p->m_kind == ElementKind::nomal && CheckCanMove(gc, x, y))
                    p->OnBounce();
        return false;
    }
    // Skipped when the goals are met or no moves are left, so a won level is not turned into a
    // loss.
    if (!CheckWin(gc) && gc.m_moveNum > 0) {
        core::GameLog::Warning(level +
                               ": no colouring of the board gives a move, the level ends "
                               "as out of moves");
        gc.m_moveNum = 0;
        gc.SetMove();
    }
    return false;
}

}  // namespace level
