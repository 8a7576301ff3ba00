/*
 * Charges an alien hit by hit and turns a full one into flying specials. ClearAlien steps m_level
 * down from 4 and SetLevel shows the new state, while a rollback event returns a partly charged
 * alien to 3. At 0 AlienBoomAction frees the block, feeds the goal and sends out the throws, then
 * lets the board settle. Meanwhile m_flyingCount marks the burst as under way, and Jump_Arr and
 * m_jumping reserve the landing cells. The delayed steps hold references and do nothing to the
 * board once the control has gone.
 */
#include "obstacles/AlienObs.h"

#include <memory>

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameLog.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "level/Cage.h"
#include "level/Element.h"
#include "level/GameControl.h"
#include "obstacles/BigClearing.h"
#include "obstacles/CellEffects.h"
#include "obstacles/SpawnTargets.h"
#include "specials/GoalCollection.h"

namespace obstacles {

namespace {

using level::Element;
using level::GameControl;

constexpr int kAlienGoal = 47;
constexpr int kOpen = 3, kClosed = 4;
constexpr int kSpecials = 4;  // row rocket, column rocket, TNT, light ball
constexpr int kThrows = 3;
constexpr size_t kMaxLandingCells = 8;
constexpr double kBurstDelay = 0.5, kSettleDelay = 1.0;
constexpr float kFlightSeconds = 0.8f, kFlightPower = 150;
constexpr size_t kLookClosed = 0, kLookOpen = 1, kLookFull = 2;

engine::Random& Rand() {
    return engine::Engine::Current().random;
}

// What a landing needs, copied into the delayed callback. The control and the displaced piece are
// references because either may go during the flight.
struct Throw {
    engine::Ref<GameControl> gc;
    int x, y;
    level::ClearType special;
    engine::Ref<Element> displaced;  // the piece that stood there, kept still meanwhile
};

// Ends what ThrowSpecial reserved: the cell's jump mark and the hold on the displaced piece are
// taken off before the special replaces what stands there. The flying view goes first, even when
// the control has gone.
void Land(const Throw& t, engine::Node* flying) {
    if (flying) flying->Destroy();
    GameControl* gc = t.gc.Get();
    if (!gc) return;
    core::AudioManager::Instance().PlaySound("m_jumpdown");
    gc->Jump_Arr[t.x][t.y] = 0;
    if (Element* p = t.displaced.Get()) p->m_jumping = false;
    ReplaceElement(*gc, t.x, t.y);
    gc->CreateSpecialAt(t.x, t.y, t.special);
}

void ThrowSpecial(GameControl& gc, int ax, int ay, std::pair<int, int> cell,
                  level::ClearType special) {
    const auto [x, y] = cell;
    Throw t{&gc, x, y, special, {}};
    if (Element* p = gc.Element_Arr[x][y].Get()) {
        p->m_jumping = true;
        t.displaced = p;
    }
    // While this is 1, TopLandingCells passes over the cell, so a second alien bursting meanwhile
    // can't aim at it.
    gc.Jump_Arr[x][y] = 1;
    core::AudioManager::Instance().PlaySound("fly_bird");
    Element* flying = gc.NewPieceView(ax, ay);
    // Without a view the special still lands after the same time; otherwise the cell would stay
    // reserved.
    if (!flying) {
        engine::Engine::Current().scheduler.After(&gc, kFlightSeconds,
                                                  [t] { Land(t, nullptr); });
        return;
    }
    flying->InitSpecial(ax, ay, special);
    engine::Node* view = &flying->node();
    if (engine::Node* root = gc.m_actionRoot.Get()) view->SetParent(root);
    // From the anchor, the block's top left cell, to the middle of its 3 x 2 cells.
    view->localPosition = gc.GetPoint(ax, ay) + engine::Vec3{80, -40, 0};
    engine::NodeRef self(view);
    engine::tween::LocalJump(view, gc.GetPoint(x, y), kFlightPower, 1, kFlightSeconds)
        .OnComplete([t, self] { Land(t, self.Get()); });
}

// The burst, from the hit that charged it full: the alien goes, its specials fly, and the
// board settles only after the last has landed.
void AlienBoomAction(GameControl& gc, AlienObs& alien) {
    // Raised at the hit, before the first delay, and lowered once after the settle delay: one
    // burst counts as one flight, however many specials it throws.
    gc.m_flyingCount += 1;
    engine::Ref<GameControl> control(&gc);
    engine::Ref<AlienObs> view(&alien);
    engine::Engine::Current().scheduler.After(&gc, kBurstDelay, [control, view] {
        GameControl* g = control.Get();
        if (!g) return;
        AlienObs* a = view.Get();
        if (a) {
            // Position and special are copied out before the node is destroyed, since the throws
            // below still need them. m_type 0 to 3 becomes ClearType 1 to 4.
            const int ax = a->m_row, ay = a->m_col;
            const auto special = static_cast<level::ClearType>(a->m_type + 1);
            PlayCellEffect(*g, "AlienEffect", ax, ay, {80, -40, 0});
            // Comes before TopLandingCells, so the cells the alien covered can be landed on too.
            FreeBlock(*g, *a);
            a->node().Destroy();
            specials::CollectTarget(*g, ax, ay, kAlienGoal);
            // Fewer free cells than throws: as many as there are.
            std::vector<std::pair<int, int>> cells = TopLandingCells(*g);
            for (int i = 0; i < kThrows && !cells.empty(); ++i) {
                const auto pick =
                    static_cast<size_t>(Rand().Range(0, static_cast<int>(cells.size())));
                const auto cell = cells[pick];
                // A picked cell leaves the list, so no two throws of the burst share one.
                cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(pick));
                ThrowSpecial(*g, ax, ay, cell, special);
            }
        }
        // Outside the test for the alien, so the count comes down again even if its view went
        // during the delay.
        engine::Engine::Current().scheduler.After(g, kSettleDelay, [control] {
            GameControl* g2 = control.Get();
            if (!g2) return;
            g2->m_flyingCount -= 1;
            // One more pass: it closes the move as any pass does, then refills.
            g2->DoClear(true);
        });
    });
}

}  // namespace

void AlienObs::Fields(engine::FieldBinder& b) {
    ObstacleView::Fields(b);
    b("boosters", boosters);
    b("specialSprites", specialSprites);
    b("m_held", m_held);
    b("m_looks", m_looks);
}

void AlienObs::Init(int x, int y, int type) {
    m_row = x;
    m_col = y;
    if (type < 0 || type >= kSpecials) {
        core::GameLog::Warning("alien at (" + std::to_string(x) + ", " + std::to_string(y) +
                               "): special " + std::to_string(type) +
                               " is outside 0 to 3; it holds a row rocket");
        type = 0;
    }
    m_type = type;
    m_level = kClosed;
    m_kind = 11;
    for (const engine::NodeRef& b : boosters)
        if (engine::Node* icon = b.Get()) icon->SetActive(false);
    if (engine::Node* held = m_held.Get()) held->SetActive(false);
    ShowLevelText(false);
    ShowLook(kLookClosed);
    // Keeps a second Init on the same view from registering the listener twice; OnDestroy takes it
    // off again.
    if (!listening_) {
        core::EventCenter::Instance().AddListener(core::events::AlienRollback, this,
                                                  &AlienObs::OnAlienRollback);
        listening_ = true;
    }
}

void AlienObs::OnDestroy() {
    if (listening_)
        core::EventCenter::Instance().RemoveListener(core::events::AlienRollback, this,
                                                     &AlienObs::OnAlienRollback);
    listening_ = false;
}

void AlienObs::ShowLook(size_t i) {
    if (i < m_looks.size()) ShowSprite(m_looks[i]);
}

void AlienObs::DrawSpecial() {
    // Drawn before the sprite test, so the alien holds a new special even when there is no picture
    // for it.
    m_type = Rand().Range(0, kSpecials);
    const auto t = static_cast<size_t>(m_type);
    if (t >= specialSprites.size()) return;
    for (const engine::NodeRef& b : boosters)
        if (engine::Node* icon = b.Get())
            if (auto* image = icon->GetComponent<engine::Image>()) image->sprite = specialSprites[t];
    if (engine::Node* held = m_held.Get()) {
        held->SetActive(true);
        if (auto* image = held->GetComponent<engine::Image>()) image->sprite = specialSprites[t];
    }
}

void AlienObs::SetLevel() {
    // Opening replaces the type given to Init with a drawn one. The charge icons get its picture
    // here but are lit only by later hits.
    if (m_level == kOpen) {
        ShowLook(kLookOpen);
        DrawSpecial();
        return;
    }
    if (m_level >= 0 && static_cast<size_t>(m_level) < boosters.size())
        if (engine::Node* icon = boosters[static_cast<size_t>(m_level)].Get()) icon->SetActive(true);
    if (m_level == 0) ShowLook(kLookFull);
}

void AlienObs::OnAlienRollback(const std::any&) {
    // Closed and open aliens have no charge to lose, and one that is bursting keeps its special.
    // An alien at 1 that was hit stays at 1 for this event; without a hit before the next it goes
    // back to 3.
    if (!isReset && m_level <= 2 && !m_closing) {
        m_level = kOpen;
        ShowLook(kLookOpen);
        for (const engine::NodeRef& b : boosters)
            if (engine::Node* icon = b.Get()) icon->SetActive(false);
        DrawSpecial();
    }
    isReset = false;
}

void ClearAlien(GameControl& gc, AlienObs& alien, int /*x*/, int /*y*/) {
    // Hits that arrive during the delay before the burst are dropped, so it starts only once.
    if (alien.m_closing) return;
    alien.m_level -= 1;
    alien.SetLevel();
    alien.isReset = true;
    // Opens all the alien's cells to hits again. Without a rollback four hits take it from 4 to 0,
    // and the fourth starts the burst.
    ResetBlock(gc, alien);
    if (alien.m_level > 0) return;
    alien.m_closing = true;
    AlienBoomAction(gc, alien);
}

std::vector<std::pair<int, int>> TopLandingCells(const GameControl& gc) {
    std::vector<std::pair<int, int>> cells;
    for (int y = gc.Col_InMap - 1; y >= 0; --y) {
        for (int x = 0; x < gc.Row_InMap; ++x) {
            if (gc.Window_Arr[x][y] >= 1 || gc.Jump_Arr[x][y] >= 1 || gc.Rubber_Arr[x][y] ||
                gc.Cage_Arr[x][y] || gc.Obstacle_Arr[x][y] || gc.Board_Arr[x][y] != 0)
                continue;
            const Element* p = gc.Element_Arr[x][y].Get();
            // An empty cell passes this test, while a special or a jumping piece does not.
            if (p && (p->m_kind != level::ElementKind::nomal || p->m_jumping)) continue;
            cells.emplace_back(x, y);
            // Stopping here keeps the throws high up: with nine free cells in the top row, the
            // eight leftmost are returned.
            if (cells.size() == kMaxLandingCells) return cells;
        }
    }
    return cells;
}

}  // namespace obstacles
