/*
 * Decides from points, streak stage and round type what the warning lists, then applies that to
 * the bound nodes. ShownFor reads no save data or nodes; Start gathers its input and draws the
 * result.
 */
#include "screens/LoseBooks.h"

#include <algorithm>

#include "core/GameGlobals.h"
#include "core/SaveManager.h"
#include "core/UiTools.h"
#include "engine/FieldBinder.h"

namespace screens {

namespace {

constexpr const char* kLose = "<color=#B73E3E>You will lose your</color>";
constexpr const char* kAnd = "<color=#B73E3E>and</color>";

}  // namespace

void LoseBooks::Fields(engine::FieldBinder& b) {
    b("m_bookObj", m_bookObj);
    b("m_giftObj", m_giftObj);
    b("m_bookImage", m_bookImage);
    b("m_giftImage", m_giftImage);
    b("m_bookNumText", m_bookNumText);
    b("m_detailText", m_detailText);
    b("m_droneSprite", m_droneSprite);
    b("m_giftSprites", m_giftSprites);
}

// For p 4, w 2 and drone true both items show and the text names Pim's Gift and Drones. With books
// alone detail stays empty, so Start leaves the text as it is.
LoseBooks::Shown LoseBooks::ShownFor(int p, int w, bool drone) {
    Shown s;
    const std::string things = drone ? "Drones!" : "Books!";
    if (p > 0 && w > 0) {
        s.book = s.gift = true;
        s.detail = std::string(kLose) + "\nPim's Gift " + kAnd + " " + things;
    } else if (p > 0) {
        s.book = true;
        if (drone) s.detail = std::string(kLose) + " Drones!";
    } else if (w > 0) {
        s.gift = true;
        s.detail = std::string(kLose) + "\nPim's Gift!";
    }
    return s;
}

void LoseBooks::Start() {
    const int p = core::GameGlobals::BookPointsEarned;
    auto& save = core::SaveManager::Instance();
    // Stages stop at 3: a winCount of 5 gives w 3 and so the third gift picture.
    const int w = std::clamp(save.GetSingleData().winCount, 0, 3);
    const bool drone = save.GetBookData().taskType == core::BookTaskType::drone;
    const Shown shown = ShownFor(p, w, drone);
    if (m_bookObj) m_bookObj->SetActive(shown.book);
    if (m_giftObj) m_giftObj->SetActive(shown.gift);
    if (shown.book) {
        if (m_bookNumText) m_bookNumText->text = std::to_string(p);
        if (drone && m_bookImage && !m_droneSprite.empty()) m_bookImage->sprite = m_droneSprite;
    }
    // shown.gift implies w is at least 1, so w - 1 starts at index 0; a short sprite list leaves
    // the image unchanged.
    if (shown.gift && m_giftImage && static_cast<size_t>(w - 1) < m_giftSprites.size())
        m_giftImage->sprite = m_giftSprites[static_cast<size_t>(w - 1)];
    if (shown.detail && m_detailText) m_detailText->text = *shown.detail;
    if (engine::Node* first = node().Child(0)) core::UiTools::PopInAfter(first, 0);
    // The second child pops in 0.1 later than the first.
    if (engine::Node* second = node().Child(1)) core::UiTools::PopInAfter(second, 0.1f);
}

}  // namespace screens
