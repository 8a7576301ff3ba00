/*
 * Creates the views of the special effects from bundle templates. The named actions each pass a
 * constant look to Show, which builds the view at a cell's centre through NewEffectAt and
 * NewEffect and then turns and scales it. A missing root or template yields null, which Show
 * tolerates.
 */
#include "specials/EffectViews.h"

#include "core/AutoDestroy.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "level/GameControl.h"

namespace specials {

namespace {

struct EffectLook {
    const char* resource;
    float lifetime;
    float rotation;  // degrees about the axis facing the viewer
    float scale;
};

// The row and column lines share one template; the column is the same line turned by 90 degrees.
constexpr EffectLook kHeng{"RocketLine_13", 2, 0, 1};
constexpr EffectLook kShu{"RocketLine_13", 2, 90, 1};
constexpr EffectLook kBomb{"BoomEff", 2, 0, 1};
constexpr EffectLook kBigBomb{"DoubleBosster02", 2, 0, 1};
constexpr EffectLook kFly{"PlaneEff_6", 2, 0, 1};
constexpr EffectLook kFly2{"PlaneEff_6", 2, 0, 0.5f};
constexpr EffectLook kFlyHit{"Panel2Element", 2, 0, 1};

void Show(level::GameControl& gc, const EffectLook& look, int x, int y) {
    engine::Node* view = NewEffectAt(gc, look.resource, x, y, look.lifetime);
    if (!view) return;
    // Rotation and scale are overwritten, so whatever the template had for them is lost, even
    // where the look says 0 and 1.
    view->localRotation.z = look.rotation;
    view->localScale = engine::Vec3::All(look.scale);
}

}  // namespace

engine::Node* NewEffect(level::GameControl& gc, const std::string& name, engine::Vec3 pos,
                        float lifetime) {
    // The result can be null, so callers must test it before use.
    if (!gc.m_actionRoot) return nullptr;
    engine::Node* view = engine::Engine::Current().Resources().InstantiateFromBundle(
        "effect", name, gc.m_actionRoot.Get());
    if (!view) return nullptr;
    view->localPosition = pos;
    // With a lifetime of 0 or less nothing removes the view, and the caller has to keep a
    // reference and destroy it.
    if (lifetime > 0) view->AddComponent<core::AutoDestroy>()->time = lifetime;
    return view;
}

engine::Node* NewEffectAt(level::GameControl& gc, const std::string& name, int x, int y,
                          float lifetime) {
    return NewEffect(gc, name, gc.GetPoint(x, y), lifetime);
}

void HengAction(level::GameControl& gc, int x, int y) {
    Show(gc, kHeng, x, y);
}
void ShuAction(level::GameControl& gc, int x, int y) {
    Show(gc, kShu, x, y);
}
void BombAction(level::GameControl& gc, int x, int y) {
    Show(gc, kBomb, x, y);
}
void BigBombAction(level::GameControl& gc, int x, int y) {
    Show(gc, kBigBomb, x, y);
}
void FlyAction(level::GameControl& gc, int x, int y) {
    Show(gc, kFly, x, y);
}
void FlyAction2(level::GameControl& gc, int x, int y) {
    Show(gc, kFly2, x, y);
}
void FlyHit(level::GameControl& gc, int x, int y) {
    Show(gc, kFlyHit, x, y);
}

}  // namespace specials
