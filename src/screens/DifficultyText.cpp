/*
 * Recolours the Text on its own node by difficulty; on a normal level, or without a Text there, it
 * changes nothing.
 */
#include "screens/DifficultyText.h"

#include "engine/FieldBinder.h"
#include "engine/Node.h"
#include "engine/ui/Text.h"

namespace screens {

void DifficultyText::Fields(engine::FieldBinder& b) {
    b("hardFont", hardFont);
    b("superFont", superFont);
}

void DifficultyText::ApplyDifficulty(Difficulty d) {
    auto* text = node().GetComponent<engine::Text>();
    if (!text || d == Difficulty::Normal) return;
    text->color = d == Difficulty::Hard ? hardFont : superFont;
}

}  // namespace screens
