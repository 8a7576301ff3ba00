/*
 * Bends the heads of a cactus down on hits and lets one grow back when a move passes without a
 * hit. m_level is the number of heads still up, and m_shownLevel follows it as the level the view
 * displays; head and flower i belong to the step between levels i + 1 and i. ClearCactus sets
 * isExtend, and the next ExtendCactusAction event either grows a head or, finding the flag set,
 * just clears it.
 */
#include "obstacles/CactusObs.h"

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "engine/FieldBinder.h"
#include "engine/Tween.h"
#include "engine/ui/Text.h"
#include "level/GameControl.h"
#include "level/Wobble.h"
#include "obstacles/BigClearing.h"
#include "obstacles/CellEffects.h"
#include "specials/GoalCollection.h"

namespace obstacles {

namespace {

constexpr int kCactusGoal = 44;
constexpr int kHeads = 4;
constexpr float kBendSeconds = 0.15f, kGrowSeconds = 0.2f;

// Null for an index outside the list or an entry without a node, so callers need to test only the
// pointer.
engine::Node* At(const std::vector<engine::NodeRef>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].Get()
                                                          : nullptr;
}

}  // namespace

void CactusObs::Fields(engine::FieldBinder& b) {
    ObstacleView::Fields(b);
    b("bg", bg);
    b("headObjs", headObjs);
    b("flowerObjs", flowerObjs);
}

void CactusObs::Init(int x, int y) {
    m_row = x;
    m_col = y;
    m_level = kHeads;
    m_kind = 9;
    m_shownLevel = kHeads;
    isExtend = false;
    for (const engine::NodeRef& f : flowerObjs)
        if (engine::Node* flower = f.Get()) flower->SetActive(false);
    ShowLevelText(false);
    // A repeated Init must not register the same listener twice.
    if (!listening_) {
        core::EventCenter::Instance().AddListener(core::events::ExtendCactusAction, this,
                                                  &CactusObs::OnExtendCactus);
        listening_ = true;
    }
}

// The event centre is handed a pointer to this object, so the registration has to end with it.
void CactusObs::OnDestroy() {
    if (listening_)
        core::EventCenter::Instance().RemoveListener(core::events::ExtendCactusAction, this,
                                                     &CactusObs::OnExtendCactus);
    listening_ = false;
}

void CactusObs::SetLevel() {
    // Does nothing unless the level fell below the one shown. The first hit takes 4 to 3, which
    // opens flower 3 and bends head 3.
    if (m_level >= m_shownLevel || m_level < 0) return;
    m_shownLevel = m_level;
    if (engine::Node* flower = At(flowerObjs, m_level)) {
        flower->SetActive(true);
        flower->localScale = {0, 0, 1};
        engine::tween::Scale(flower, 1, kBendSeconds);
    }
    if (engine::Node* head = At(headObjs, m_level))
        engine::tween::Scale(head, engine::Vec3{0.2f, 0, 1}, kBendSeconds);
    if (engine::Node* body = bg.Get()) {
        // A shake still running is stopped and the body set upright, so that quick hits do not
        // build up a tilt.
        engine::tween::Manager().KillTarget(body);
        body->localRotation = {};
        level::Wobble(body, 2, 5);
    }
}

void CactusObs::OnExtendCactus(const std::any&) {
    // A full cactus has no head to regrow, and one at level 0 is finished and must not come back.
    if (m_level <= kHeads - 1 && m_level > 0 && !isExtend) {
        m_level += 1;
        // m_shownLevel is still the index of the head bent last, so it may change only after these
        // lookups. From level 2, flower 2 closes, head 2 grows back and both levels become 3.
        if (engine::Node* flower = At(flowerObjs, m_shownLevel)) flower->SetActive(false);
        if (engine::Node* head = At(headObjs, m_shownLevel))
            engine::tween::Scale(head, engine::Vec3::One(), kGrowSeconds)
                .SetEase(engine::Ease::OutBack);
        if (level::GameControl* gc = level::GameControl::Instance()) UpdateCactusTarget(*gc);
        m_shownLevel = m_level;
        core::AudioManager::Instance().PlaySoundAndVibrate("Cactus2");
    }
    // Cleared on every event, so a hit holds back growth for one move only.
    isExtend = false;
}

void ClearCactus(level::GameControl& gc, CactusObs& cactus, int x, int y) {
    cactus.m_level -= 1;
    cactus.SetLevel();
    cactus.isExtend = true;
    core::AudioManager::Instance().PlaySoundAndVibrate("Cactus1");
    ResetBlock(gc, cactus);
    // The anchor is copied because the last effect is placed after the cactus is destroyed.
    const int ax = cactus.m_row, ay = cactus.m_col;
    PlayCellEffect(gc, "GrassEff0", ax, ay, {40, -40, 0});
    specials::CollectTarget(gc, x, y, kCactusGoal);
    // Level 0 has already opened its flower and counted its unit by now; only the removal remains.
    if (cactus.m_level > 0) return;
    FreeBlock(gc, cactus);
    cactus.node().Destroy();
    PlayCellEffect(gc, "Cactus1", ax, ay, {40, -40, 0});
}

void UpdateCactusTarget(level::GameControl& gc) {
    for (size_t i = 0; i < gc.m_collectTargets.size(); ++i) {
        if (gc.m_collectTargets[i].type != kCactusGoal) continue;
        // The goal lists run in parallel by index, and a goal without both counts is passed over.
        // The text and tick are optional: the counts rise even where there is nothing to show
        // them.
        if (i >= gc.m_targetCounts.size() || i >= gc.m_targetCounts2.size()) continue;
        gc.m_targetCounts[i] += 1;
        gc.m_targetCounts2[i] += 1;
        if (i < gc.m_targeText.size())
            if (engine::Node* box = gc.m_targeText[i].Get()) {
                box->SetActive(true);
                if (auto* text = box->GetComponent<engine::Text>())
                    text->text = std::to_string(gc.m_targetCounts2[i]);
            }
        // A met goal showed its tick in place of the count.
        if (i < gc.m_targetBox.size())
            if (engine::Node* box = gc.m_targetBox[i].Get())
                if (engine::Node* tick = box->Find("Gou")) tick->SetActive(false);
    }
}

}  // namespace obstacles
