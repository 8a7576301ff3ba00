/*
 * Turns the four neighbour flags into sprites, heights and shadows for one roof cell. Init stores
 * the flags and calls Refresh, which can be run again after a flag changes because heights are
 * computed from remembered template values.
 */
#include "level/RoofItem.h"

#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/ui/Image.h"

namespace level {

namespace {

std::string At(const std::vector<std::string>& list, size_t i) {
    return i < list.size() ? list[i] : std::string{};
}

}  // namespace

void RoofItem::Fields(engine::FieldBinder& b) {
    b("m_roofImage0", m_roofImages[0]);
    b("m_roofImage1", m_roofImages[1]);
    b("m_roofImage2", m_roofImages[2]);
    b("m_roofImage3", m_roofImages[3]);
    b("leftSprites", leftSprites);
    b("righSprites", righSprites);
    b("midSprites", midSprites);
    b("m_shadowObj1", m_shadowObj1);
    b("m_shadowObj2", m_shadowObj2);
    b("m_shadowObj3", m_shadowObj3);
}

void RoofItem::Init(bool upRoof, bool downRoof, bool rightRoof, bool leftRoof) {
    up = upRoof;
    down = downRoof;
    right = rightRoof;
    left = leftRoof;
    Refresh();
}

void RoofItem::Refresh() {
    auto& img = m_roofImages;
    // The template heights are taken once, before the first shift; reading them again later would
    // lower an already lowered part further.
    if (!based_) {
        for (size_t i = 0; i < img.size(); ++i)
            if (img[i]) baseY_[i] = img[i]->node().localPosition.y;
        based_ = true;
    }
    auto set = [&](size_t i, const std::string& sprite, bool lowered) {
        if (!img[i]) return;
        img[i]->sprite = sprite;
        // Set from the base each time: a part at height 10 is at 9.3 when lowered, however often
        // this runs, and back at 10 when not.
        img[i]->node().localPosition.y = baseY_[i] - (lowered ? 0.7f : 0.f);
    };
    // With a roof above, a top half is changed only where the side neighbour is missing; otherwise
    // it keeps the picture it has.
    if (up) {
        if (!left) set(2, At(leftSprites, 1), false);
        if (!right) set(3, At(righSprites, 1), false);
    } else {
        if (left)
            set(2, At(midSprites, 0), false);
        else
            set(2, At(leftSprites, 0), true);
        if (right)
            set(3, At(midSprites, 0), false);
        else
            set(3, At(righSprites, 0), true);
    }
    if (!down) {
        if (m_shadowObj1) m_shadowObj1->SetActive(true);
        if (m_shadowObj2) m_shadowObj2->SetActive(false);
        if (m_shadowObj3) m_shadowObj3->SetActive(false);
    }
    if (!left && img[0]) img[0]->sprite = At(leftSprites, 1);
    if (!right && img[1]) img[1]->sprite = At(righSprites, 1);
    if (!engine::Engine::HasCurrent()) return;
    auto& sprites = engine::Engine::Current().Sprites();
    // A list too short for its index gave an empty sprite name, which is not looked up here.
    for (auto& i : img)
        if (i && !i->sprite.empty()) i->node().size = sprites.Get(i->sprite).size;
}

}  // namespace level
