/*
 * Places one duck over four grid cells and animates its picture. PlaceJellyDuck makes the view,
 * Init sets the starting state, and SetLevel redraws whatever m_level holds without changing it.
 */
#include "level/JellyDuck.h"

#include "core/GameLog.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "level/GameControl.h"
#include "level/Wobble.h"

namespace level {

void JellyDuck::Fields(engine::FieldBinder& b) {
    Element::Fields(b);
    b("sprites", sprites);
}

void JellyDuck::Init(int x, int y, int number) {
    SetCell(x, y);
    m_kind = ElementKind::jellyDuck;
    m_type = number;
    m_level = 5;
    // Level 5 needs a sixth entry in sprites; with a shorter list the picture is left as it was.
    if (m_level < static_cast<int>(sprites.size())) ShowSprite(sprites[m_level]);
    core::GameLog::Log("big duck init " + std::to_string(x) + " " + std::to_string(y) +
                       " tt= " + std::to_string(number));
}

void JellyDuck::SetLevel() {
    if (m_level < 0 || !m_texture) return;
    engine::Node* picture = m_texture->GetNode();
    // Ending a wobble halfway could leave the picture tilted, so the running tween is stopped and
    // the rotation reset before the next one starts.
    engine::tween::Manager().KillTarget(picture);
    picture->localRotation.z = 0;
    Wobble(picture, 2, 4);
    if (m_level < static_cast<int>(sprites.size())) ShowSprite(sprites[m_level]);
}

void JellyDuck::OnPointerClick(engine::PointerEvent&) {
    if (m_bouncing || !m_texture) return;
    m_bouncing = true;
    engine::Node* picture = m_texture->GetNode();
    // The sequence may outlive the duck, so its end callback tests this reference before writing
    // the flag.
    engine::Ref<JellyDuck> me(this);
    using engine::tween::Scale;
    engine::tween::NewSequence(picture)
        .Append(Scale(picture, engine::Vec3{1.12f, 0.88f, 1}, 0.1f))
        .Append(Scale(picture, engine::Vec3{0.92f, 1.07f, 1}, 0.1f))
        .Append(Scale(picture, engine::Vec3{1.05f, 0.95f, 1}, 0.1f))
        .Append(Scale(picture, engine::Vec3::One(), 0.1f))
        .OnComplete([me] {
            if (me) me->m_bouncing = false;
        });
}

JellyDuck* PlaceJellyDuck(GameControl& gc, int x, int y, int number) {
    // The square extends right and down: for (3, 5) it covers columns 3 and 4 in rows 5 and 4, and
    // two opposite corners stand for all four cells.
    if (!gc.OnBoard(x, y) || !gc.OnBoard(x + 1, y - 1)) {
        engine::LogError("jelly duck at (" + std::to_string(x) + "," + std::to_string(y) +
                         ") refused: its 2 x 2 cells leave the board");
        return nullptr;
    }
    engine::Node* root = gc.m_obstcaleRoot.Get();
    engine::Node* view = root ? engine::Engine::Current().Resources().InstantiateFromBundle(
                                    "element_prefabs", "JellyDuck", root)
                              : nullptr;
    JellyDuck* duck = view ? view->GetComponent<JellyDuck>() : nullptr;
    if (!duck) {
        if (view) view->Destroy();
        return nullptr;
    }
    view->localPosition = gc.GetPoint(x, y);
    duck->Init(x, y, number);
    // All four cells share one pointer, so a walk over Element_Arr meets the same duck four times.
    for (int cx : {x, x + 1})
        for (int cy : {y, y - 1})
            gc.Element_Arr[cx][cy] = duck;
    return duck;
}

}  // namespace level
