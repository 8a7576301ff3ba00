/*
 * Shows one missile obstacle: a clip and picture in its colour, a count, smoke for each unit that
 * lands and the firing. Init stores the colour in m_type, which DoMissile reads back to pick the
 * firing clip, and SetDirection sets the count that SetTarget lowers, so both calls belong before
 * loading starts. The timed steps run on the engine's scheduler under this object.
 */
#include "level/MissileObs.h"

#include <array>
#include <string>

#include "core/AutoDestroy.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnim.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace level {

namespace {

// Both lists are indexed by colour minus 1 and must keep the same order: colour 3 stands as
// "Blue_static" and fires as "Blue".
constexpr std::array<const char*, 5> kStillClips = {"Red_static", "Yellow_static", "Blue_static",
                                                    "Green_static", "Pink_static"};
constexpr std::array<const char*, 5> kFiringClips = {"Red", "Yellow", "Blue", "Green", "Pink"};
constexpr double kSmokeSeconds = 2, kSmokeGap = 0.5, kCannonAfter = 0.15, kRemoveAfter = 1.8;
// The view's turn for directions 1 to 4.
constexpr std::array<float, 4> kTurns = {0, 180, 90, -90};

}  // namespace

void MissileObs::Fields(engine::FieldBinder& b) {
    b("m_skeleton", m_skeleton);
    b("m_texture", m_texture);
    b("m_numText", m_numText);
}

void MissileObs::Init(int x, int y, int colour) {
    m_row = x;
    m_col = y;
    m_kind = 7;
    m_type = colour;
    // Colours outside 1 to 5 would index past the list, so they keep the clip and picture already
    // there.
    if (colour < 1 || colour > 5) return;
    const std::string clip = kStillClips[static_cast<size_t>(colour - 1)];
    if (m_skeleton) m_skeleton->SetAnimation(0, clip, true);
    if (m_texture) m_texture->sprite = "missile/" + clip;
}

void MissileObs::SetDirection(int direction, int count) {
    m_num = m_curNum = count;
    if (m_numText) m_numText->text = std::to_string(count);
    m_direction = direction;
    if (direction < 2 || direction > 4) return;
    const float turn = kTurns[static_cast<size_t>(direction - 1)];
    node().localRotation.z = turn;
    // The opposite turn cancels the view's: 90 for direction 3 is met by -90.
    if (m_numText) m_numText->node().localRotation.z = -turn;
}

void MissileObs::SetTarget() {
    m_num -= 1;
    // Further units can take m_num below zero; the text then stays as it was, while the smoke
    // still plays.
    if (m_num >= 0 && m_numText) m_numText->text = std::to_string(m_num);
    PlaySmoke();
}

void MissileObs::PlaySmoke() {
    if (m_smoking || !engine::Engine::HasCurrent()) return;
    m_smoking = true;
    auto& engine = engine::Engine::Current();
    if (engine::Node* smoke = engine.Resources().Instantiate("game_prefabs/MissleSmoke", &node()))
        smoke->AddComponent<core::AutoDestroy>()->time = kSmokeSeconds;
    engine.scheduler.After(this, kSmokeGap, [this] { m_smoking = false; });
}

void MissileObs::DoMissile() {
    if (m_numText) m_numText->node().SetActive(false);
    if (m_type >= 1 && m_type <= 5) {
        const std::string clip = kFiringClips[static_cast<size_t>(m_type - 1)];
        if (m_skeleton) m_skeleton->SetAnimation(0, clip, false);
        if (m_texture) m_texture->sprite = "missile/" + clip;
    }
    if (!engine::Engine::HasCurrent()) return;
    auto& engine = engine::Engine::Current();
    engine.scheduler.After(this, kCannonAfter, [this] {
        engine::Engine::Current().Resources().Instantiate("game_prefabs/CanonEff", &node());
        // Counted from the effect, so the node goes 0.15 + 1.8 = 1.95 s after firing.
        engine::Engine::Current().scheduler.After(this, kRemoveAfter, [this] { node().Destroy(); });
    });
}

}  // namespace level
