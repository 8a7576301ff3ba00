#pragma once
// An image that takes the hard (0) or super-hard (1) sprite of the current level.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "screens/Difficulty.h"

namespace screens {

class DifficultyImage : public engine::Component {
public:
    std::vector<std::string> m_diffBgSprites;

    void ApplyDifficulty(Difficulty d);
    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override { ApplyDifficulty(CurrentDifficulty()); }
};

}  // namespace screens
