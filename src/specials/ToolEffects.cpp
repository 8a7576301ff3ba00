/*
 * Plays a tool's sound and animation, then changes the board from a timer. ApplyTool looks the
 * tool up in kLooks, builds the animation under the controller's action root and schedules two
 * callbacks: the step after effectDelay, and the removal of the animation cleanupDelay later. The
 * tool number ties the parts together: it is the row in kLooks and the case in both switches, so a
 * new tool needs all three.
 */
#include "specials/ToolEffects.h"

#include <array>
#include <string>

#include "core/AudioManager.h"
#include "core/AutoDestroy.h"
#include "engine/Engine.h"
#include "engine/SkeletonAnim.h"
#include "engine/ui/Image.h"
#include "level/GameControl.h"
#include "specials/ClearPass.h"
#include "specials/EffectViews.h"
#include "specials/Grass.h"
#include "specials/SpecialEffects.h"

namespace specials {

namespace {

using level::GameControl;

constexpr const char* kToolAnim = "game_prefabs/toolAnim";
constexpr float kHammerAnimLife = 2;
constexpr float kHammerEffLife = 2;

struct ToolLook {
    const char* sound;
    const char* clip;             // empty: the template's own
    const char* icon;             // the tool's picture the animation shows
    std::array<bool, 3> effects;  // which of the animation's effect children show
    // effectDelay counts from the call of ApplyTool and cleanupDelay from the step: the glove acts
    // at 0.2 s and its animation goes at 0.2 + 0.6 = 0.8 s.
    float effectDelay, cleanupDelay;
};

constexpr std::array<ToolLook, 4> kLooks{{
    {"booster_hammer", "", "Reward/tool4", {false, false, false}, 0.8f, 1.0f},
    {"booster_glove", "Box", "Reward/tool5", {false, false, false}, 0.2f, 0.6f},
    {"booster_hammer", "Fire", "Reward/tool6", {false, false, true}, 0.8f, 0.6f},
    {"booster_hammer", "Dice", "Reward/tool7", {true, true, false}, 0.5f, 0.5f},
}};

// Where each tool's animation stands, and where on it the tool's picture shows: over the cell
// for the hammer, at the row's left end for the glove, below the column for the cannon, in the
// board's middle for the dice.
struct Placement {
    engine::Vec3 anim, icon;
};

Placement PlaceFor(const GameControl& gc, int tool, int x, int y) {
    const engine::Vec3 cell = gc.GetPoint(x, y);
    switch (tool) {
        case 0:
            return {cell, cell};
        case 1:
            return {{-180, cell.y - 215, 0}, gc.GetPoint(0, y)};
        case 2:
            return {{cell.x - 270, gc.GetPoint(0, 0).y + 150, 0}, gc.GetPoint(x, 0)};
        default:
            return {{-220, -100, 0}, {0, 0, 0}};
    }
}

engine::Node* NewToolAnim(GameControl& gc, int tool, int x, int y) {
    // Null leaves the tool without a picture; ApplyTool still schedules its step.
    if (!gc.m_actionRoot) return nullptr;
    engine::Node* anim =
        engine::Engine::Current().Resources().Instantiate(kToolAnim, gc.m_actionRoot.Get());
    if (!anim) return nullptr;
    const ToolLook& look = kLooks[static_cast<size_t>(tool)];
    const Placement at = PlaceFor(gc, tool, x, y);
    anim->localPosition = at.anim;
    if (auto* skeleton = anim->GetComponent<engine::SkeletonAnim>(); skeleton && *look.clip)
        skeleton->SetAnimation(0, look.clip, false);
    if (engine::Node* icon = anim->Find("icon")) {
        // The icon sits under the animation, so the animation's own offset is taken out: for the
        // dice (0, 0) - (-220, -100) gives (220, 100), which lands in the board's middle.
        icon->localPosition = at.icon - at.anim;
        if (auto* image = icon->GetComponent<engine::Image>()) image->sprite = look.icon;
    }
    for (size_t i = 0; i < look.effects.size(); ++i)
        if (engine::Node* eff = anim->Find("eff" + std::to_string(i + 1)))
            eff->SetActive(look.effects[i]);
    if (tool == 0) anim->AddComponent<core::AutoDestroy>()->time = kHammerAnimLife;
    return anim;
}

}  // namespace

void ApplyTool(GameControl& gc, int tool, int x, int y, bool hasGrass) {
    // This check covers the kLooks lookups here and in NewToolAnim, and lets the default cases
    // stand for the dice, tool 3.
    if (tool < 0 || tool >= static_cast<int>(kLooks.size())) return;
    const ToolLook& look = kLooks[static_cast<size_t>(tool)];
    core::AudioManager::Instance().PlaySound(look.sound);
    engine::NodeRef anim = NewToolAnim(gc, tool, x, y);
    // The callback holds a Ref and tests it when it fires, so a controller gone during the delay
    // is not touched.
    engine::Ref<GameControl> control(&gc);
    auto& timers = engine::Engine::Current().scheduler;
    timers.After(&gc, look.effectDelay, [control, tool, x, y, hasGrass] {
        GameControl* g = control.Get();
        if (!g) return;
        switch (tool) {
            case 0:
                HammerStep(*g, x, y, hasGrass);
                break;
            case 1:
                GloveStep(*g, y, hasGrass);
                break;
            case 2:
                CannonStep(*g, x, hasGrass);
                break;
            default:
                DiceStep(*g);
                break;
        }
    });
    timers.After(&gc, look.effectDelay + look.cleanupDelay, [anim] {
        if (anim) anim->Destroy();
    });
}

void HammerStep(GameControl& gc, int x, int y, bool hasGrass) {
    // The hammer does not call DoClear, so it gives back the busy flag and touch itself; the glove
    // and the cannon leave that to the clear pass.
    gc.m_boardBusy = false;
    gc.HandTouchBack();
    HammerAction(gc, x, y);
    if (hasGrass) {
        SetGrassBg(gc, x, y);
        DoGrass(gc);
    }
    ClearItem(gc, x, y, true);
}

void GloveStep(GameControl& gc, int y, bool hasGrass) {
    if (hasGrass) {
        SetGrassRow(gc, y);
        DoGrass(gc);
    }
    // MatchRow only marks the row, with false leaving out the rocket's line; DoClear then removes
    // what is marked, so it has to come second.
    MatchRow(gc, 0, y, false);
    DoClear(gc, true);
}

void CannonStep(GameControl& gc, int x, bool hasGrass) {
    if (hasGrass) {
        SetGrassCol(gc, x);
        DoGrass(gc);
    }
    MatchCol(gc, x, 0, false);
    DoClear(gc, true);
}

void DiceStep(GameControl& gc) {
    gc.ExchangeBox();
}

void HammerAction(GameControl& gc, int x, int y) {
    // Shows the effect alone; ClearItem in HammerStep does the clearing.
    NewEffectAt(gc, "HammerEff", x, y, kHammerEffLife);
}

}  // namespace specials
