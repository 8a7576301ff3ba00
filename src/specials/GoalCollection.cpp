/*
 * Carries a unit from the cell it left to the goal that counts it. CollectTarget finds the goal,
 * TakeUnit lowers the remaining count and picks a look, and one of the Fly functions animates an
 * icon whose end callback changes the shown count and brings the tick. The two counts therefore
 * differ while icons are in the air, and the win test reads the remaining one. Windows and
 * missiles keep a similar pair, m_curNum claimed at departure and m_num read at landing. Callbacks
 * and routines hold refs and resolve them again when they run, since the level or a view may be
 * gone by then.
 */
#include "specials/GoalCollection.h"

#include <string>

#include "core/AudioManager.h"
#include "core/GameLog.h"
#include "core/UiTools.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "level/CurtainWindow.h"
#include "level/Element.h"
#include "level/FallRefill.h"
#include "level/GameControl.h"
#include "level/LevelEnd.h"
#include "level/MissileObs.h"
#include "level/Obstacle.h"
#include "level/ObstacleServices.h"
#include "specials/EffectViews.h"

namespace specials {

using engine::Vec3;
using level::GameControl;

namespace {

constexpr int kCoinGoal = 17;

engine::Random& Rand() {
    return engine::Engine::Current().random;
}

// The three vectors run in parallel, so an index counts only if it lies inside all of them. The
// goal loops use this as their end condition and stop at the first index that any of them lacks.
bool HasGoal(const GameControl& gc, int a) {
    return a >= 0 && a < static_cast<int>(gc.m_collectTargets.size()) &&
           a < static_cast<int>(gc.m_targetCounts.size()) &&
           a < static_cast<int>(gc.m_targetCounts2.size());
}

engine::Node* GoalBox(const GameControl& gc, int a) {
    return a >= 0 && a < static_cast<int>(gc.m_targetBox.size()) ? gc.m_targetBox[a].Get()
                                                                 : nullptr;
}

// Reads m_targetCounts2 without a range check of its own, so callers test HasGoal first. A goal
// without a text node is skipped.
void ShowCount(GameControl& gc, int a) {
    if (a < 0 || a >= static_cast<int>(gc.m_targeText.size()) || !gc.m_targeText[a]) return;
    if (auto* text = gc.m_targeText[a]->GetComponent<engine::Text>())
        text->text = std::to_string(gc.m_targetCounts2[a]);
}

// A goal icon, "target/Image" showing "target/<type>", at the cell's centre.
engine::Node* NewIcon(GameControl& gc, int x, int y, int type) {
    if (!gc.m_targetRoot) return nullptr;
    engine::Node* icon =
        engine::Engine::Current().Resources().Instantiate("target/Image", gc.m_targetRoot.Get());
    if (!icon) return nullptr;
    icon->localPosition = gc.GetPoint(x, y);
    if (auto* image = icon->GetComponent<engine::Image>())
        image->sprite = "target/" + std::to_string(type);
    return icon;
}

// Takes a ref rather than a pointer because it runs at the end of flights, when the view may
// already be gone; an empty ref does nothing.
void DestroyView(const engine::NodeRef& view) {
    if (view) view->Destroy();
}

// Right when a unit is taken: the last unit of the last open goal wins the level.
void SetWinFlag(GameControl& gc, int a) {
    // CheckWin is asked only when this goal has just run out, so the remaining count must be
    // lowered before this is called.
    if (gc.m_targetCounts[a] == 0 && level::CheckWin(gc)) gc.m_isWin = true;
}

// A unit has landed in goal a's box.
void Landed(const engine::Ref<GameControl>& control, int a, const engine::NodeRef& view) {
    // The view goes first, so that it is removed even when the control has vanished during the
    // flight.
    DestroyView(view);
    GameControl* gc = control.Get();
    if (!gc || !HasGoal(*gc, a)) return;
    gc->m_targetCounts2[a] -= 1;
    ShowCount(*gc, a);
    if (gc->m_targetCounts2[a] == 0) DaGouAction(*gc, a);
}

// The flight of an icon from its cell to a goal box: a hop up, a dip, then one arc whose
// length shrinks with the row, growing on the way and back to size before it lands.
engine::Sequence FlightToBox(engine::Node* icon, Vec3 boxWorld, int y) {
    const Vec3 start = icon->localPosition;
    const float pause = Rand().Range(0.f, 0.1f);
    // Row 0 flies 0.7 s, row 10 flies 0.55 s. The arc starts at jumpAt, after the pause and two
    // steps of 0.15 s. The inserted shrink begins 0.4 s before landing and lasts 0.3 s; in row 0
    // that is jumpAt + 0.3, just as the growth to 2 ends.
    const float d = 0.7f - 0.015f * static_cast<float>(y);
    const float jumpAt = pause + 0.3f;
    using namespace engine::tween;
    return NewSequence(icon)
        .AppendInterval(pause)
        .Append(Scale(icon, 1.2f, 0.15f))
        .Join(LocalMove(icon, start + Vec3{0, 60, 0}, 0.15f))
        .Append(LocalMove(icon, start + Vec3{0, 30, 0}, 0.15f))
        .Append(Jump(icon, boxWorld, kSceneUnit, 1, d))
        .Join(Scale(icon, 2, 0.3f))
        .Insert(jumpAt + d - 0.4f, Scale(icon, 1, 0.3f));
}

// How a goal type shows a taken unit, and what its goal does once met.
enum class Shown { Icon, CandyPot, Coin, Duck, Count };
// A null whenMet means that meeting the goal changes nothing on the board.
struct GoalLook {
    int type;
    Shown shown;
    engine::Routine (*whenMet)(engine::Ref<GameControl>);
};
constexpr GoalLook kGoalLooks[] = {
    {9, Shown::Icon, CloseToasters},
    {17, Shown::Coin, nullptr},
    {18, Shown::Icon, nullptr},
    {22, Shown::Icon, nullptr},
    {25, Shown::Icon, nullptr},
    {28, Shown::Icon, nullptr},
    {33, Shown::CandyPot, RemoveCandyPots},
    {34, Shown::Icon, nullptr},
    {40, Shown::Icon, nullptr},
    {41, Shown::Icon, RemoveCoffeeMachines},
    {46, Shown::Duck, nullptr},
};

// Types up to 5 need no row in the table. A type without a row gets Count: no icon is made and its
// shown count drops at once, so a new goal that should fly an icon has to be added to kGoalLooks.
GoalLook LookOf(int type) {
    if (type <= 5) return {type, Shown::Icon, nullptr};
    for (const GoalLook& look : kGoalLooks)
        if (look.type == type) return look;
    return {type, Shown::Count, nullptr};
}

// The caller has checked that goal a exists and is open. Coins leave early: their count rises, and
// neither whenMet nor the win test applies to them.
void TakeUnit(GameControl& gc, int a, int x, int y, const GoalLook& look) {
    const int type = look.type;
    if (look.shown == Shown::Coin) {
        gc.m_targetCounts[a] += 1;
        FlyCoinTarget(gc, a, x, y, NewIcon(gc, x, y, type));
        return;
    }
    // Lowered before the flight starts, so another unit taken in the same pass sees the new count
    // and cannot claim the same place; FlyToTargetBox also tests this count for 0 before it
    // returns.
    gc.m_targetCounts[a] -= 1;
    switch (look.shown) {
        case Shown::Icon:
            FlyToTargetBox(gc, a, x, y, NewIcon(gc, x, y, type));
            break;
        case Shown::CandyPot:
            if (engine::Node* icon = NewIcon(gc, x, y, type)) {
                // Set before the call because FlyCandyPotTarget takes the icon's current position
                // as its start and grows it from this scale to 1.
                icon->localPosition = icon->localPosition + Vec3{0, 20, 0};
                icon->localScale = Vec3::All(0.4f);
                FlyCandyPotTarget(gc, a, x, y, icon);
            } else {
                FlyToTargetBox(gc, a, x, y, nullptr);
            }
            break;
        case Shown::Duck:
            if (engine::Node* icon = NewIcon(gc, x, y, type)) {
                icon->localPosition = icon->localPosition + Vec3{40, -40, 0};
                // Gives the icon its sprite's own size in place of the prefab's.
                if (auto* image = icon->GetComponent<engine::Image>())
                    icon->size = engine::Engine::Current().Sprites().Get(image->sprite).size;
                FlyToTargetBox(gc, a, x, y, icon);
            } else {
                FlyToTargetBox(gc, a, x, y, nullptr);
            }
            break;
        default:
            FlyToTargetBox(gc, a, x, y, nullptr);
            break;
    }
    // Tests the remaining count, so with one unit left the routine starts on this call while the
    // last icon is still flying. A goal at 0 takes no more units, so it starts once per closing.
    if (look.whenMet && gc.m_targetCounts[a] == 0)
        engine::Engine::Current().scheduler.Start(&gc, look.whenMet(&gc));
}

// Small obstacles of one kind and type, rows from the bottom.
template <class Fn>
void ForSmallObstacles(GameControl& gc, int kind, int type, Fn fn) {
    // Each cell is read just before fn is called for it, so fn may destroy the obstacle and empty
    // the cell it was given.
    for (int y = 0; y < gc.Col_InMap; ++y)
        for (int x = 0; x < gc.Row_InMap; ++x)
            if (level::Obstacle* o = gc.Obstacle_Arr[x][y].Get();
                o && !o->m_bigObj && o->m_kind == kind && o->m_type == type)
                fn(*o, x, y);
}

// Keeps m_pendingFills one higher from before the wait until the cells are empty. Every path that
// still has a control after the wait must lower it again.
engine::Routine RemoveObstaclesOf(engine::Ref<GameControl> control, int kind, int type) {
    GameControl* gc = control.Get();
    if (!gc) co_return;
    gc->m_pendingFills += 1;
    co_await engine::Wait{1};
    if (!(gc = control.Get())) co_return;
    ForSmallObstacles(*gc, kind, type, [gc](level::Obstacle& o, int x, int y) {
        o.node().Destroy();
        gc->CandyVanAction(x, y);
        gc->Obstacle_Arr[x][y] = {};
    });
    // FillBox comes once, after the loop, so a single refill covers all the emptied cells.
    gc->m_pendingFills -= 1;
    level::FillBox(*gc);
}

// The launch of a loaded missile, by its direction.
using MissileRoute = engine::Routine (level::ObstacleServices::*)(GameControl&, int, int);
// Indexed by direction minus 1, so the order has to stay up, down, right, left: direction 3 picks
// entry 2, MissileClearRight.
constexpr MissileRoute kMissileRoutes[] = {
    &level::ObstacleServices::MissileClearUp,
    &level::ObstacleServices::MissileClearDown,
    &level::ObstacleServices::MissileClearRight,
    &level::ObstacleServices::MissileClearLeft,
};

// Where on a missile its units land, by its direction (1 up, 2 down, 3 right, 4 left).
Vec3 MissileLanding(int direction) {
    switch (direction) {
        case 2:
            return {0, -42, 0};
        case 3:
            return {-48, 0, 0};
        case 4:
            return {48, 0, 0};
        // Serves direction 1 and also any value outside 1 to 4, for which CollectMissileTarget
        // starts no route.
        default:
            return {0, 42, 0};
    }
}

// m_closed is set at once, 0.9 s before the cells are released, so that the window takes no more
// units and a later landing cannot start a second closing. Only the height shrinks; the node is
// then hidden, not destroyed here.
void CloseWindow(engine::Ref<GameControl> control, level::CurtainWindow& window, int key) {
    window.m_closed = true;
    engine::Node* view = window.GetNode();
    engine::NodeRef self(view);
    Vec3 flat = view->localScale;
    flat.y = 0;
    engine::tween::NewSequence(view)
        .AppendInterval(0.5f)
        .AppendCallback([] { core::AudioManager::Instance().PlaySoundAndVibrate("window"); })
        .Append(engine::tween::Scale(view, flat, 0.4f))
        .AppendCallback([control, self, key] {
            if (self) self->SetActive(false);
            if (GameControl* gc = control.Get()) level::ReleaseWindowCells(*gc, key);
        });
}

// A unit's flight to a window's lock or a missile: a hop up, an arc, a fade.
engine::Sequence FlightToCollector(engine::Node* icon, engine::Tween arc, float d, float grow,
                                   float growFor, float shrinkFor) {
    // d must be the arc's own duration, because the shrink is timed to end with it: with d = 0.6
    // and shrinkFor = 0.3 it runs from arcAt + 0.3 to arcAt + 0.6. The fade adds 0.1 s before the
    // completion callback.
    const Vec3 start = icon->localPosition;
    const float pause = Rand().Range(0.f, 0.1f);
    const float arcAt = pause + 0.15f;
    using namespace engine::tween;
    engine::Sequence seq = NewSequence(icon)
                               .AppendInterval(pause)
                               .Append(LocalMove(icon, start + Vec3{0, 40, 0}, 0.15f))
                               .Append(arc)
                               .Join(Scale(icon, grow, growFor))
                               .Insert(arcAt + d - shrinkFor, Scale(icon, 0.6f, shrinkFor));
    if (auto* image = icon->GetComponent<engine::Image>()) seq.Append(Fade(image, 0, 0.1f));
    return seq;
}

}  // namespace

// One colour piece can feed a window, a missile and a goal together, since the first two do not
// stop the search. The result speaks for the goal alone: false may still mean that a window or
// missile took the unit.
bool CollectTarget(GameControl& gc, int x, int y, int goalType) {
    if (goalType < 6 || goalType == 51) {
        CollectWindowTarget(gc, x, y, goalType);
        CollectMissileTarget(gc, x, y, goalType);
    }
    for (int a = 0; HasGoal(gc, a); ++a) {
        if (gc.m_collectTargets[a].type != goalType) continue;
        // A goal at 0 is passed over, so a second goal of the same type takes the next unit. Coins
        // skip the test because they count up, and 0 does not mean met.
        if (goalType != kCoinGoal && gc.m_targetCounts[a] < 1) continue;
        TakeUnit(gc, a, x, y, LookOf(goalType));
        return true;
    }
    return false;
}

// When this returns false the view has not been touched and is still the caller's to deal with.
// LookOf is not consulted, so no whenMet routine starts from here.
bool CollectTarget(GameControl& gc, int x, int y, int goalType, engine::Node* view) {
    if (goalType != 18 && goalType != 31 && goalType != 49) return false;
    for (int a = 0; HasGoal(gc, a); ++a) {
        if (gc.m_collectTargets[a].type != goalType || gc.m_targetCounts[a] < 1) continue;
        gc.m_targetCounts[a] -= 1;
        if (goalType == 31)
            FlyMonsterTarget(gc, a, x, y, view);
        else
            FlyToTargetBox(gc, a, x, y, view);
        return true;
    }
    return false;
}

// Expects m_targetCounts[a] to be lowered already. The icon is used up on every path, either
// destroyed here or at the end of its flight.
void FlyToTargetBox(GameControl& gc, int a, int x, int y, engine::Node* icon) {
    if (!HasGoal(gc, a)) {
        if (icon) icon->Destroy();
        return;
    }
    // Leaves before the shown count and the win test, so in wall mode a unit arriving here moves
    // m_wallLeft instead.
    if (gc.m_isWallMode) {
        WallTargetCollect(gc, x, y);
        if (icon) icon->Destroy();
        return;
    }
    engine::Node* box = GoalBox(gc, a);
    if (icon && box) {
        engine::Ref<GameControl> control(&gc);
        engine::NodeRef self(icon);
        FlightToBox(icon, box->WorldPosition(), y).OnComplete([control, a, self] {
            Landed(control, a, self);
        });
    } else {
        // With no flight there is no landing callback, so the shown count and the tick are handled
        // right here.
        if (icon) icon->Destroy();
        gc.m_targetCounts2[a] -= 1;
        ShowCount(gc, a);
        if (gc.m_targetCounts2[a] == 0) {
            // These goals can grow again while what spreads them stands on the board.
            const int type = gc.m_collectTargets[a].type;
            // Holds back the tick although the shown count is 0. Landed has no such test: 7, 14
            // and 27 have no row in kGoalLooks, so TakeUnit sends them here without an icon.
            const bool mayGrow = ((type == 7 || type == 27) && CheckFlowerInBroad(gc)) ||
                                 (type == 14 && CheckJellyInBroad(gc));
            if (!mayGrow) DaGouAction(gc, a);
        }
    }
    // Runs at departure, also for a flying icon, so m_isWin can be set before the last icon
    // reaches its box.
    SetWinFlag(gc, a);
}

// Without an icon or box the unit is still counted, by calling Landed directly with an empty view.
void FlyCandyPotTarget(GameControl& gc, int a, int /*x*/, int y, engine::Node* icon) {
    engine::Node* box = GoalBox(gc, a);
    if (!icon || !box || !HasGoal(gc, a)) {
        if (icon) icon->Destroy();
        if (HasGoal(gc, a)) Landed(&gc, a, {});
        return;
    }
    icon->SetActive(false);
    icon->localRotation.z = -90;
    // The turn from -90 degrees starts now, while the icon stays hidden for the pause of 0.1 to
    // 0.2 s, so it appears already partly turned.
    engine::tween::Rotate(icon, Vec3{}, 0.5f);
    const Vec3 start = icon->localPosition;
    const float pause = 0.1f + Rand().Range(0.f, 0.1f);
    const float d = 0.7f - 0.015f * static_cast<float>(y) + Rand().Range(0.f, 0.2f);
    // The two hops take 0.2 and 0.15 s. The last shrink lasts 0.4 s and starts 0.4 s before the
    // arc ends, so it finishes exactly on landing.
    const float jumpAt = pause + 0.35f;
    engine::Ref<GameControl> control(&gc);
    engine::NodeRef self(icon);
    using namespace engine::tween;
    NewSequence(icon)
        .AppendInterval(pause)
        .AppendCallback([self] {
            if (self) self->SetActive(true);
        })
        .Append(Scale(icon, 1, 0.2f))
        .Join(LocalMove(icon, start + Vec3{0, 90, 0}, 0.2f))
        .Append(LocalMove(icon, start + Vec3{0, 60, 0}, 0.15f))
        .Append(Jump(icon, box->WorldPosition(), kSceneUnit, 1, d))
        .Join(Scale(icon, 2, 0.3f))
        .Insert(jumpAt + d - 0.4f, Scale(icon, 1, 0.4f))
        .OnComplete([control, a, self] { Landed(control, a, self); });
}

void FlyCoinTarget(GameControl& gc, int a, int /*x*/, int y, engine::Node* icon) {
    engine::Ref<GameControl> control(&gc);
    engine::NodeRef self(icon);
    // Shared by the flight and the direct path. TakeUnit has already raised m_targetCounts; this
    // brings the shown count up to it, with no tick because coin goals do not close. If there is
    // an icon but no box, it is destroyed here as well.
    auto landed = [control, a, self] {
        DestroyView(self);
        GameControl* g = control.Get();
        if (!g || !HasGoal(*g, a)) return;
        g->m_targetCounts2[a] += 1;
        ShowCount(*g, a);
        core::AudioManager::Instance().PlaySound("coin_collect");
    };
    engine::Node* box = GoalBox(gc, a);
    if (!icon || !box) {
        landed();
        return;
    }
    FlightToBox(icon, box->WorldPosition(), y).OnComplete(landed);
}

// Flies the piece's own view, which keeps its size during the arc and shrinks to 0.8 after it. In
// row 4 the arc lasts 0.54 to 0.74 s. Without a box, Landed destroys the view and counts at once.
void FlyMonsterTarget(GameControl& gc, int a, int /*x*/, int y, engine::Node* view) {
    engine::Node* box = GoalBox(gc, a);
    engine::Ref<GameControl> control(&gc);
    engine::NodeRef self(view);
    if (!view || !box) {
        Landed(control, a, self);
    } else {
        const Vec3 start = view->localPosition;
        const float pause = Rand().Range(0.f, 0.1f);
        const float d = Rand().Range(0.6f, 0.8f) - 0.015f * static_cast<float>(y);
        using namespace engine::tween;
        NewSequence(view)
            .AppendInterval(pause)
            .Append(LocalMove(view, start + Vec3{0, 60, 0}, 0.15f))
            .Append(LocalMove(view, start + Vec3{0, 30, 0}, 0.15f))
            .Append(Jump(view, box->WorldPosition(), kSceneUnit, 1, d))
            .Append(Scale(view, 0.8f, 0.1f))
            .OnComplete([control, a, self] { Landed(control, a, self); });
    }
    // The index has not been checked in this function until now, and SetWinFlag reads the count
    // without a check.
    if (HasGoal(gc, a)) SetWinFlag(gc, a);
}

// Changes the display alone, not the counts or m_isWin. A missing text, box or "Gou" child is
// skipped.
void DaGouAction(GameControl& gc, int a) {
    if (a >= 0 && a < static_cast<int>(gc.m_targeText.size()) && gc.m_targeText[a])
        gc.m_targeText[a]->SetActive(false);
    if (engine::Node* box = GoalBox(gc, a))
        if (engine::Node* tick = box->Find("Gou")) core::UiTools::PopIn(tick, 0, 1);
}

void CollectWindowTarget(GameControl& gc, int x, int y, int goalType) {
    for (const auto& [key, ref] : gc.m_windowList) {
        level::CurtainWindow* window = ref.Get();
        // m_targetType is one lower than the goal type: a window with m_targetType 2 takes units
        // of type 3. The first match takes the unit and ends the search.
        if (!window || window->m_closed || window->m_targetType + 1 != goalType ||
            window->m_curNum <= 0)
            continue;
        // Claimed at departure, so two units in the air cannot both count on the last place.
        window->m_curNum -= 1;
        engine::Ref<GameControl> control(&gc);
        engine::Ref<level::CurtainWindow> target(window);
        // Copied out of the map entry because the callback runs long after this loop has ended.
        const int windowKey = key;
        engine::Node* icon = NewIcon(gc, x, y, goalType);
        engine::NodeRef self(icon);
        auto landed = [control, target, self, windowKey] {
            DestroyView(self);
            core::AudioManager::Instance().PlaySoundAndVibrate("collect1");
            level::CurtainWindow* w = target.Get();
            if (!w) return;
            w->SetTarget();
            // m_num is read after SetTarget. The m_closed test keeps CloseWindow from running
            // twice for one window.
            if (w->m_num == 0 && !w->m_closed) CloseWindow(control, *w, windowKey);
        };
        if (!icon) {
            landed();
            return;
        }
        const engine::Node* lock = window->m_lockObj ? window->m_lockObj.Get() : window->GetNode();
        const float d = 0.5f + Rand().Range(0.f, 0.2f);
        const Vec3 to = lock->WorldPosition() + Vec3{0, -0.3f * kSceneUnit, 0};
        FlightToCollector(icon, engine::tween::Jump(icon, to, 1.6f * kSceneUnit, 1, d), d, 1.5f,
                          0.2f, 0.3f)
            .OnComplete(landed);
        return;
    }
}

void CollectMissileTarget(GameControl& gc, int x, int y, int goalType) {
    for (const engine::Ref<level::MissileObs>& ref : gc.m_missileList) {
        level::MissileObs* missile = ref.Get();
        if (!missile || missile->m_type != goalType || missile->m_curNum <= 0) continue;
        missile->m_curNum -= 1;
        // A missile whose last unit is on its way counts as a flight until it lands.
        const bool last = missile->m_curNum == 0;
        // Raised for the last unit only, and the captured flag makes the landing lower it under
        // the same condition.
        if (last) gc.m_flyingCount += 1;
        engine::Ref<GameControl> control(&gc);
        engine::Ref<level::MissileObs> target(missile);
        engine::Node* icon = NewIcon(gc, x, y, goalType);
        engine::NodeRef self(icon);
        auto landed = [control, target, self, last] {
            DestroyView(self);
            GameControl* g = control.Get();
            if (!g) return;
            // Comes before the missile is looked up, so the count is given back even if the
            // missile was destroyed during the flight.
            if (last) g->m_flyingCount -= 1;
            level::MissileObs* m = target.Get();
            if (!m) return;
            m->SetTarget();
            if (m->m_num != 0) return;
            m->DoMissile();
            core::GameLog::Log("obstacle.m_direction " + std::to_string(m->m_direction));
            // Guards the table index: with a direction outside 1 to 4 DoMissile has run, but no
            // clearing routine starts.
            if (m->m_direction >= 1 && m->m_direction <= 4) {
                const MissileRoute route = kMissileRoutes[m->m_direction - 1];
                engine::Engine::Current().scheduler.Start(
                    g, (g->Obstacles().*route)(*g, m->m_row, m->m_col));
            }
        };
        if (!icon) {
            landed();
            return;
        }
        const float d = 0.5f + Rand().Range(0.f, 0.2f);
        // A local position, unlike the window's world position, so the icon's parent and the
        // missile's parent must share the same coordinates.
        const Vec3 to = missile->node().localPosition + MissileLanding(missile->m_direction);
        FlightToCollector(icon, engine::tween::LocalJump(icon, to, -100, 1, d), d, 1.5f, 0.3f, 0.2f)
            .OnComplete(landed);
        return;
    }
}

// The trail is just for show: the counter drops at once, even when the effect or the text is
// missing.
void WallTargetCollect(GameControl& gc, int x, int y) {
    if (engine::Node* trail = NewEffectAt(gc, "Trail_3", x, y, 0.8f)) {
        core::UiTools::SetScaleDeep(trail, gc.m_screenScale * 0.4f);
        if (gc.m_wallText) engine::tween::Move(trail, gc.m_wallText->node().WorldPosition(), 0.5f);
    }
    gc.m_wallLeft -= 1;
    if (gc.m_wallText) gc.m_wallText->text = std::to_string(gc.m_wallLeft);
}

// The toasters stay on the board, so unlike the two removals below this needs no refill and leaves
// m_pendingFills alone.
engine::Routine CloseToasters(engine::Ref<GameControl> control) {
    co_await engine::Wait{1};
    if (GameControl* gc = control.Get())
        ForSmallObstacles(*gc, 1, 1, [](level::Obstacle& o, int, int) { o.CloseToaster(); });
}

// Candy pots share kind 1 with toasters; the type, 2 against 1, tells them apart.
engine::Routine RemoveCandyPots(engine::Ref<GameControl> control) {
    return RemoveObstaclesOf(control, 1, 2);
}

engine::Routine RemoveCoffeeMachines(engine::Ref<GameControl> control) {
    return RemoveObstaclesOf(control, 12, 1);
}

bool CheckJellyInBroad(const GameControl& gc) {
    for (int x = 0; x < gc.Row_InMap; ++x)
        for (int y = 0; y < gc.Col_InMap; ++y)
            if (const level::Element* p = gc.Element_Arr[x][y].Get();
                p && p->m_kind == level::ElementKind::honeyBottle)
                return true;
    return false;
}

// Looks at both layers of each cell. A kind 2 obstacle counts only when it is a big one.
bool CheckFlowerInBroad(const GameControl& gc) {
    for (int x = 0; x < gc.Row_InMap; ++x) {
        for (int y = 0; y < gc.Col_InMap; ++y) {
            const level::Element* p = gc.Element_Arr[x][y].Get();
            const level::Obstacle* o = gc.Obstacle_Arr[x][y].Get();
            if ((p && p->m_kind == level::ElementKind::flower) ||
                (o && o->m_bigObj && o->m_kind == 2))
                return true;
        }
    }
    return false;
}

// Display only. The number starts 20 above the cell's centre and rises 60 in 1 s; the fade runs
// from 0.3 to 0.9 s, so it is invisible before the view is destroyed.
void ShowBookPieces(GameControl& gc, int x, int y, int count) {
    if (!gc.m_actionRoot) return;
    engine::Node* view = engine::Engine::Current().Resources().Instantiate(
        "game_prefabs/bookPrefab", gc.m_actionRoot.Get());
    if (!view) return;
    const Vec3 at = gc.GetPoint(x, y) + Vec3{0, 20, 0};
    view->localPosition = at;
    if (auto* text = view->GetComponentInChildren<engine::Text>(true))
        text->text = core::UiTools::FormatNumber("{0}", count);
    if (auto* group = view->GetComponent<engine::CanvasGroup>())
        engine::tween::Fade(group, 0, 0.6f).SetDelay(0.3f);
    engine::NodeRef self(view);
    engine::tween::LocalMove(view, at + Vec3{0, 60, 0}, 1).OnComplete([self] {
        DestroyView(self);
    });
}

}  // namespace specials
