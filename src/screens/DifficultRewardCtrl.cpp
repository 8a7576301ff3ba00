/*
 * Applies one row of the table behind LookOf to the badge's background and two texts. Start passes
 * in the current level's difficulty, and a missing reference skips just its own part.
 */
#include "screens/DifficultRewardCtrl.h"

#include "engine/FieldBinder.h"
#include "engine/Node.h"

namespace screens {

void DifficultRewardCtrl::Fields(engine::FieldBinder& b) {
    b("m_bg", m_bg);
    b("m_superSprite", m_superSprite);
    b("m_coinText", m_coinText);
    b("m_infoText", m_infoText);
}

void DifficultRewardCtrl::ApplyDifficulty(Difficulty d) {
    const DifficultyLook& look = LookOf(d);
    if (!look.bonusShown) {
        // The badge node is the coin text's parent, so hiding it needs m_coinText to be set.
        if (engine::Node* badge = m_coinText ? m_coinText->node().Parent() : nullptr)
            badge->SetActive(false);
        return;
    }
    if (d == Difficulty::SuperHard && m_bg && !m_superSprite.empty()) m_bg->sprite = m_superSprite;
    if (m_infoText) m_infoText->text = look.bonusInfo;
    if (m_coinText) m_coinText->text = look.bonusCoins;
}

}  // namespace screens
