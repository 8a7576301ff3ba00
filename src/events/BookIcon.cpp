/*
 * Swaps the image on its own node between the sprite it started with and `m_sprite`, going by the
 * saved task type at start and again at each BookEnd event.
 */
#include "events/BookIcon.h"

#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/SaveManager.h"
#include "engine/FieldBinder.h"
#include "engine/ui/Image.h"

namespace events {

void BookIcon::Fields(engine::FieldBinder& b) {
    b("m_sprite", m_sprite);
}

void BookIcon::Awake() {
    // Read before the OnBookEnd call below, which may already replace the image's sprite.
    if (auto* image = node().GetComponent<engine::Image>()) bookSprite_ = image->sprite;
    core::EventCenter::Instance().AddListener(core::events::BookEnd, this, &BookIcon::OnBookEnd);
    listening_ = true;
    OnBookEnd();
}

void BookIcon::OnDestroy() {
    if (listening_)
        core::EventCenter::Instance().RemoveListener(core::events::BookEnd, this, &BookIcon::OnBookEnd);
}

void BookIcon::OnBookEnd(const std::any&) {
    auto* image = node().GetComponent<engine::Image>();
    if (!image) return;
    const bool drone =
        core::SaveManager::Instance().GetBookData().taskType == core::BookTaskType::drone;
    image->sprite = drone && !m_sprite.empty() ? m_sprite : bookSprite_;
}

}  // namespace events
