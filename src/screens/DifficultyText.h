#pragma once
// A label that takes the hard or super-hard colour of the current level (the "font" of a label
// here is its colour: one typeface serves the whole game).

#include "engine/Component.h"
#include "engine/Math.h"
#include "screens/Difficulty.h"

namespace screens {

class DifficultyText : public engine::Component {
public:
    engine::Color hardFont = engine::Color::White();
    engine::Color superFont = engine::Color::White();

    void ApplyDifficulty(Difficulty d);
    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override { ApplyDifficulty(CurrentDifficulty()); }
};

}  // namespace screens
