#pragma once
// The bonus badge of hard levels: "x6" and "+100" on a hard level, "x10" and "+150" on the
// super-hard background; hidden on a normal level.

#include <string>

#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/Difficulty.h"

namespace screens {

class DifficultRewardCtrl : public engine::Component {
public:
    engine::Ref<engine::Image> m_bg;
    std::string m_superSprite;
    engine::Ref<engine::Text> m_coinText;
    engine::Ref<engine::Text> m_infoText;

    void ApplyDifficulty(Difficulty d);
    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override { ApplyDifficulty(CurrentDifficulty()); }
};

}  // namespace screens
