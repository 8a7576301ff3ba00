/*
 * Lays out a curtain window from its configuration text and counts down the number on its lock.
 * Init has to run before SetTarget, because it sets the count that SetTarget lowers. Parts that
 * are not bound are skipped, so a window without a label or lock still keeps its count.
 */
#include "level/CurtainWindow.h"

#include "engine/FieldBinder.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/BoardGeometry.h"
#include "level/LevelFile.h"

namespace level {

namespace {
constexpr int kBottles = 50;
}

void CurtainWindow::Init(const std::string& text) {
    std::string fault;
    auto cfg = ParseWindowConfig(text, fault);
    // A refused text leaves the counts, sizes and pictures as they were.
    if (!cfg) return;
    m_targetType = cfg->targetType;
    m_num = m_curNum = cfg->count;
    const engine::Vec2 size{cfg->width * kCellSize + 4, cfg->height * kCellSize + 2};
    node().size = size;
    if (m_numText) m_numText->text = std::to_string(m_num);
    // The lock shows what it takes.
    const size_t look = m_targetType == kBottles ? 5 : static_cast<size_t>(m_targetType);
    if (auto* lock = m_lockObj ? m_lockObj->GetComponent<engine::Image>() : nullptr)
        if (look < m_lockSps.size()) lock->sprite = m_lockSps[look];
    // The view stands on the rectangle's top-left corner; its parts cover it right and down.
    const engine::Vec3 middle{size.x / 2, -size.y / 2, 0};
    if (m_bg) {
        m_bg->localPosition = middle;
        m_bg->size = size;
    }
    // Each leaf covers half the width and is centred a quarter width from the middle: with a width
    // of 400 the leaves stand at x 100 and 300.
    for (size_t i = 0; i < m_leaves.size() && i < 2; ++i) {
        engine::Node* leaf = m_leaves[i].Get();
        if (!leaf) continue;
        leaf->size = {size.x / 2, size.y};
        leaf->localPosition = middle + engine::Vec3{(i == 0 ? -1.f : 1.f) * size.x / 4, 0, 0};
    }
    if (m_lockObj) m_lockObj->localPosition = middle;
}

void CurtainWindow::SetTarget() {
    m_num -= 1;
    // The count may drop below zero; the label then keeps its last number.
    if (m_num >= 0 && m_numText) m_numText->text = std::to_string(m_num);
    engine::Node* lock = m_lockObj.Get();
    // A unit that lands during a wiggle is still counted, but the running wiggle is not restarted.
    if (wiggling_ || !lock) return;
    wiggling_ = true;
    engine::Ref<CurtainWindow> self(this);
    engine::tween::NewSequence(this)
        .Append(engine::tween::Rotate(lock, {0, 0, 3}, 0.1f))
        .Append(engine::tween::Rotate(lock, {0, 0, -2}, 0.1f))
        .Append(engine::tween::Rotate(lock, {0, 0, 0}, 0.1f))
        .AppendCallback([self] {
            if (CurtainWindow* w = self.Get()) w->wiggling_ = false;
        });
}

void CurtainWindow::Fields(engine::FieldBinder& b) {
    b("m_lockObj", m_lockObj);
    b("m_bg", m_bg);
    b("m_leaves", m_leaves);
    b("m_numText", m_numText);
    b("m_lockSps", m_lockSps);
}

}  // namespace level
