/*
 * Swaps the sprite of the Image on its own node; a normal level, a missing Image or too short a
 * sprite list leaves the picture as it was.
 */
#include "screens/DifficultyImage.h"

#include "engine/FieldBinder.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"

namespace screens {

void DifficultyImage::Fields(engine::FieldBinder& b) {
    b("m_diffBgSprites", m_diffBgSprites);
}

void DifficultyImage::ApplyDifficulty(Difficulty d) {
    const DifficultyLook& look = LookOf(d);
    auto* image = node().GetComponent<engine::Image>();
    if (image && look.sprite && *look.sprite < m_diffBgSprites.size())
        image->sprite = m_diffBgSprites[*look.sprite];
}

}  // namespace screens
