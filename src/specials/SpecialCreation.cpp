#include "specials/SpecialCreation.h"

#include <string>

#include "core/AudioManager.h"
#include "core/GameGlobals.h"
#include "core/SaveManager.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/SkeletonAnim.h"
#include "engine/ui/Image.h"
#include "level/GameControl.h"
#include "level/LevelEnd.h"
#include "specials/EffectViews.h"

namespace specials {

using level::ClearType;
using level::GameControl;

namespace {

// How each kind of special comes into being. `place` sets the effect up once it is made.
struct CreationLook {
    ClearType type;
    const char* sound;
    const char* effect;
    float shownAfter;
    void (*place)(engine::Node& effect);
};

engine::SkeletonAnim* FirstSkeleton(engine::Node& effect) {
    return effect.GetComponentInChildren<engine::SkeletonAnim>(true);
}

constexpr CreationLook kCreations[] = {
    {level::Row_Clear, "rocket_creation", "hengshuHeti", 0.44f, [](engine::Node&) {}},
    {level::Col_Clear, "rocket_creation", "hengshuHeti", 0.44f,
     [](engine::Node& e) {
         // The row rocket's effect, turned upright and mirrored.
         e.localScale = {1, -1, 1};
         e.localRotation.z = -90;
     }},
    {level::Area_Clear, "tnt_creation", "BoomHeti", 0.5f, [](engine::Node&) {}},
    {level::Color_Clear, "lightball_creation", "colorAnim", 0.46f,
     [](engine::Node& e) {
         e.localScale = engine::Vec3::All(0.8f);
         e.localPosition = {-0.5f, -1, 0};
         if (engine::SkeletonAnim* anim = e.GetComponent<engine::SkeletonAnim>())
             anim->SetAnimation(0, "Compose", false);
     }},
    {level::Fly_Clear, "propeller_creation", "flyobj", 0.5f,
     [](engine::Node& e) {
         if (engine::SkeletonAnim* anim = FirstSkeleton(e))
             anim->AddAnimation(0, "Heli3", true, 0.2f);
     }},
};

const CreationLook* LookOf(ClearType type) {
    for (const CreationLook& look : kCreations)
        if (look.type == type) return &look;
    return nullptr;
}

bool DroneTaskRuns() {
    return core::GameGlobals::BookActive &&
           core::SaveManager::Instance().GetBookData().taskType == core::BookTaskType::drone;
}

}  // namespace

level::Element* MakeCombine(GameControl& gc, int x, int y, ClearType type) {
    const CreationLook* look = LookOf(type);
    if (!look || !gc.OnBoard(x, y)) return nullptr;
    level::Element* piece = gc.CreateSpecialAt(x, y, type);
    if (!piece) return nullptr;
    engine::NodeRef picture(piece->m_texture ? piece->m_texture->GetNode() : nullptr);
    if (picture) picture->SetActive(false);
    BuildAction(gc, x, y);

    core::AudioManager::Instance().PlaySound(look->sound);
    engine::NodeRef effect(engine::Engine::Current().Resources().InstantiateFromBundle(
        "effect", look->effect, piece->GetNode()));
    if (effect) look->place(*effect);
    // Timed on the piece: a piece destroyed before then takes its effect with it.
    engine::Engine::Current().scheduler.After(piece, look->shownAfter, [effect, picture] {
        if (effect) effect->Destroy();
        if (picture) picture->SetActive(true);
    });

    if (type == level::Fly_Clear && DroneTaskRuns()) {
        level::ShowFloatingNumber(gc, x, y, 1);
        gc.m_bookPoints += 1;
        core::GameGlobals::BookPointsEarned = gc.m_bookPoints;
    }
    return piece;
}

void BuildAction(GameControl& gc, int x, int y) {
    NewEffectAt(gc, "ComposeEff_6", x, y, 2);
    core::AudioManager::Instance().PlaySound("bringin");
}

}  // namespace specials
