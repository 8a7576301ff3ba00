/*
 * Gives a floor tile its sort and level and names the sprite its picture shows. A tile without a
 * picture still takes both values, so the clear pass can count and hit it unseen.
 */
#include "level/Floor.h"

#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"

namespace level {

void Floor::Fields(engine::FieldBinder& b) {
    b("m_texture", m_texture);
}

void Floor::InitGrass(int level) {
    m_type = 1;
    m_level = level;
    if (m_texture) m_texture->sprite = "element/grass_" + std::to_string(level);
}

void Floor::InitPinkGrass() {
    m_type = 2;
    m_level = 1;
    if (m_texture) m_texture->sprite = "element/flowerpot_grass";
}

void Floor::InitFloor(int level) {
    m_type = 3;
    m_level = level;
    if (!m_texture) return;
    m_texture->sprite = "element/Lfloor" + std::to_string(level);
    // The sprite's size can only be looked up in a running engine; without one the node keeps the
    // size it had.
    if (engine::Engine::HasCurrent())
        m_texture->node().size = engine::Engine::Current().Sprites().Get(m_texture->sprite).size;
}

void Floor::ShowGrass() {
    if (!m_texture) return;
    engine::Node* pic = m_texture->GetNode();
    pic->localScale = engine::Vec3{0, 0, 1};
    engine::tween::NewSequence(this)
        .Append(engine::tween::Scale(pic, 1.1f, 0.2f))
        .Append(engine::tween::Scale(pic, 1.f, 0.2f));
}

}  // namespace level
