/*
 * Dresses the level button from its LookOf row; a normal level has no sprite index, so nothing on
 * the button is touched.
 */
#include "screens/DifficultyBtn.h"

#include "engine/FieldBinder.h"

namespace screens {

void DifficultyBtn::Fields(engine::FieldBinder& b) {
    b("m_diffBg", m_diffBg);
    b("m_diffBgSprites", m_diffBgSprites);
    b("m_lvText", m_lvText);
    b("m_hardText", m_hardText);
}

void DifficultyBtn::ApplyDifficulty(Difficulty d) {
    const DifficultyLook& look = LookOf(d);
    if (!look.sprite) return;
    if (m_diffBg && *look.sprite < m_diffBgSprites.size())
        m_diffBg->sprite = m_diffBgSprites[*look.sprite];
    // Without a label the number keeps its place.
    if (!m_hardText) return;
    m_hardText->node().SetActive(true);
    // A hard level has no label in its row: the text node is switched on and keeps the wording it
    // already has.
    if (look.label) m_hardText->text = *look.label;
    if (m_lvText) m_lvText->node().localPosition = {0, 18, 0};
}

}  // namespace screens
