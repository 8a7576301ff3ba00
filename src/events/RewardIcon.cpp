/*
 * Fills a reward's icon and label in one of three forms: counted good, timed good or chest. The
 * image and text are bound through Fields, and a missing one is skipped.
 */
#include "events/RewardIcon.h"

#include <algorithm>

#include "core/ItemType.h"
#include "engine/FieldBinder.h"
#include "screens/RewardItem.h"

namespace events {

namespace {

std::string IconOf(int type) {
    return screens::RewardItem::LookOf({static_cast<core::ItemType>(type), 2}).icon;
}

}  // namespace

void RewardIcon::Fields(engine::FieldBinder& b) {
    b("m_iconImage", m_iconImage);
    b("m_numText", m_numText);
}

std::string RewardIcon::CountText(int type, int num) {
    if (type == static_cast<int>(core::ItemType::Coin)) return std::to_string(num);
    return "x" + std::to_string(num);
}

std::string RewardIcon::TimeText(int num) {
    // Timed goods carry their minutes as a negative number: -45 gives "45m", -120 gives "2h".
    // Whole hours only, so -90 gives "1h".
    const int minutes = -num;
    return minutes >= 60 ? std::to_string(minutes / 60) + "h" : std::to_string(minutes) + "m";
}

void RewardIcon::InitTool(int type, int num) {
    if (m_iconImage) m_iconImage->sprite = IconOf(type);
    if (!m_numText) return;
    m_numText->text = CountText(type, num);
    if (type == static_cast<int>(core::ItemType::Coin)) {
        engine::Node& text = m_numText->node();
        // The shift is relative, y 20 becoming 15 and then 10 on another call, so initialise a
        // coin icon once.
        text.localPosition = {0, text.localPosition.y - 5, 0};
    }
}

void RewardIcon::InitUnlimit(int type, int num) {
    if (m_iconImage) m_iconImage->sprite = IconOf(type);
    if (m_numText) m_numText->text = TimeText(num);
}

void RewardIcon::InitBox(int kind) {
    if (m_iconImage) {
        // The chest looks of the reward cells.
        const int k = std::clamp(kind, 1, screens::RewardItem::kMaxBoxKind);
        m_iconImage->sprite = "Reward/box_" + std::to_string(k) + "_small";
    }
}

}  // namespace events
