#pragma once
// The level button's difficulty look: its background sprite (0 hard, 1 super hard), the
// optional label shown above the level number, and the number raised to make room for it.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/Difficulty.h"

namespace screens {

class DifficultyBtn : public engine::Component {
public:
    engine::Ref<engine::Image> m_diffBg;
    std::vector<std::string> m_diffBgSprites;
    engine::Ref<engine::Text> m_lvText;
    engine::Ref<engine::Text> m_hardText;

    void ApplyDifficulty(Difficulty d);
    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override { ApplyDifficulty(CurrentDifficulty()); }
};

}  // namespace screens
